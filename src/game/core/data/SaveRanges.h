// SaveRanges: the ranges a save's values must lie in. A save of the right types may still hold
// values no game writes (a hand-edited or damaged file): a stage that does not exist refuses the
// file, as a corrupt one is refused; any other value out of range is brought to its nearest valid
// value, with a line saying which.
#pragma once

#include <string>
#include <vector>

#include "game/core/data/GameData.h"

namespace paw::game {

struct SaveRangeCheck {
    /// One line per value brought into range ("/Diamond: -5 is out of 0 to 2147483647; 0 is used").
    std::vector<std::string> clamped;
    /// Why the file cannot be used at all (empty when it can), and where.
    std::string refusal;
    std::string refusalPointer;
};

class SaveRanges {
public:
    static constexpr int kStages = 7;
    /// Times (Unix seconds) stay within the years a calendar holds: 0 to the end of 9999.
    static constexpr int64_t kLatestTime = 253402300799;
    /// Counters that only grow stay far below where a sum of them would overflow.
    static constexpr int64_t kMaxCount = 1000000000;

    /// Checks `data` and brings what can be into range.
    static SaveRangeCheck Check(GameData& data);
};

}  // namespace paw::game
