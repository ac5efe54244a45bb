// RetentionCounter: counts the days of play since the first one. On each start it says whether
// a retention record is due (the first start, or the first start of a new local day) and which
// day of play this is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace paw::game {

class VantorData;

class RetentionCounter {
public:
    static constexpr const char* kLatestDateKey = "LATEST_DATE";

    struct Due {
        int day = 0;
        /// The first start's local date.
        std::string firstLoginDate;
    };

    /// The retention day (0 on the first start, else whole days since the first start's date).
    /// `due` is set when a record should be sent; today's date is then stored.
    static int Count(VantorData& store, int64_t firstUse, int64_t now, std::optional<Due>& due);
};

}  // namespace paw::game
