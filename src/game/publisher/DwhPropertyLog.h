// DwhPropertyLog: the publisher log's record of a named property of the player and its value.
#pragma once

#include <cstdint>
#include <string>

#include "game/publisher/DwhMessage.h"

namespace paw::game {

struct DwhPropertyLog final : DwhMessage {
    static constexpr const char* kTypeName = "DwhPropertyLog";
    static constexpr const char* kPath = "/property-log";

    std::string Name;
    std::string Value;
    int Priority = 0;

    const char* TypeName() const override { return kTypeName; }
    const char* Path() const override { return kPath; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["Name"] = Name;
        out["Value"] = Value;
        out["Priority"] = Priority;
    }
};

}  // namespace paw::game
