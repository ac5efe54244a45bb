// DwhResourceLog: the publisher log's record of a resource earned ("Source") or spent ("Sink"), summed over a few
// seconds; sent once.
#pragma once

#include <cstdint>
#include <string>

#include "game/publisher/DwhMessage.h"

namespace paw::game {

struct DwhResourceLog final : DwhMessage {
    static constexpr const char* kTypeName = "DwhResourceLog";
    static constexpr const char* kPath = "/resource-log";

    std::string FlowType;
    std::string ItemType;
    std::string ItemId;
    std::string Currency;
    int64_t Amount = 0;
    int Level = 0;

    const char* TypeName() const override { return kTypeName; }
    const char* Path() const override { return kPath; }
    bool NoWait() const override { return true; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["FlowType"] = FlowType;
        out["ItemType"] = ItemType;
        out["ItemId"] = ItemId;
        out["Currency"] = Currency;
        out["Amount"] = Amount;
        out["Level"] = Level;
    }
};

}  // namespace paw::game
