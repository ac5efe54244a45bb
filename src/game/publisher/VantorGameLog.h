// VantorGameLog: the game's own records — an ads request, a change of diamonds or keys, a stage
// completed, a screen closed. Once the SDK has started they go straight to the log; before, the
// log cache holds them.
#pragma once

#include <cstdint>
#include <string>

namespace paw::game {

class VantorGameLog {
public:
    /// The level record of a completed stage carries no difficulty of its own; the log's rules
    /// refuse an empty one.
    static constexpr const char* kDifficulty = "Normal";

    static void Ads(int stageId, const std::string& type, const std::string& placement);
    static void Resource(int stageId, const std::string& flowType, const std::string& itemType,
                         const std::string& itemId, const std::string& currency, int64_t amount);
    static void StagePassed(int stageId, int64_t playSeconds);
    static void ScreenSession(int stageId, int64_t seconds, const std::string& screen);
};

}  // namespace paw::game
