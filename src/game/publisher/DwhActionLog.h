// DwhActionLog: the publisher log's record of an action: from where to where, how long it took and its priority.
#pragma once

#include <cstdint>
#include <string>

#include "game/publisher/DwhMessage.h"

namespace paw::game {

struct DwhActionLog final : DwhMessage {
    static constexpr const char* kTypeName = "DwhActionLog";
    static constexpr const char* kPath = "/action-log";

    std::string From;
    std::string To;
    int64_t Time = 0;
    int Priority = 0;

    const char* TypeName() const override { return kTypeName; }
    const char* Path() const override { return kPath; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["From"] = From;
        out["To"] = To;
        out["Time"] = Time;
        out["Priority"] = Priority;
    }
};

}  // namespace paw::game
