// DwhSessionLog: the publisher log's record of a session (a screen open, or the whole play time): its seconds, mode,
// level and the run's number.
#pragma once

#include <cstdint>
#include <string>

#include "game/publisher/DwhMessage.h"

namespace paw::game {

struct DwhSessionLog final : DwhMessage {
    static constexpr const char* kTypeName = "DwhSessionLog";
    static constexpr const char* kPath = "/session-log";

    int64_t SessionTime = 0;
    std::string GameMode;
    int Level = 0;
    int SessionId = 0;

    const char* TypeName() const override { return kTypeName; }
    const char* Path() const override { return kPath; }
    bool AlwaysLegal() const override { return true; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["SessionTime"] = SessionTime;
        out["GameMode"] = GameMode;
        out["Level"] = Level;
        out["SessionId"] = SessionId;
    }
};

}  // namespace paw::game
