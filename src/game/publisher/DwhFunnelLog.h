// DwhFunnelLog: the publisher log's record of a step of a funnel joined, with the date its first step was joined.
#pragma once

#include <cstdint>
#include <string>

#include "game/publisher/DwhMessage.h"

namespace paw::game {

struct DwhFunnelLog final : DwhMessage {
    static constexpr const char* kTypeName = "DwhFunnelLog";
    static constexpr const char* kPath = "/funnel-log";

    std::string Action;
    std::string FunnelName;
    int Priority = 0;
    std::string FunnelDay;
    int Level = 0;

    const char* TypeName() const override { return kTypeName; }
    const char* Path() const override { return kPath; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["Action"] = Action;
        out["FunnelName"] = FunnelName;
        out["Priority"] = Priority;
        out["FunnelDay"] = FunnelDay;
        out["Level"] = Level;
    }
};

}  // namespace paw::game
