// DwhLevelLog: the publisher log's record of a level played to its end: how long, the wave, the difficulty and "Pass"
// or "Fail".
#pragma once

#include <cstdint>
#include <string>

#include "game/publisher/DwhMessage.h"

namespace paw::game {

struct DwhLevelLog final : DwhMessage {
    static constexpr const char* kTypeName = "DwhLevelLog";
    static constexpr const char* kPath = "/level-log";

    int Level = 0;
    int64_t Duration = 0;
    int Wave = 0;
    std::string Difficulty;
    std::string Status;

    const char* TypeName() const override { return kTypeName; }
    const char* Path() const override { return kPath; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["Level"] = Level;
        out["Duration"] = Duration;
        out["Wave"] = Wave;
        out["Difficulty"] = Difficulty;
        out["Status"] = Status;
    }
};

}  // namespace paw::game
