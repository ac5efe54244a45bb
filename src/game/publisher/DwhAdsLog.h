// DwhAdsLog: the publisher log's record of an ad shown or asked for: its type ("Interstitial" or "Reward"), where, and
// the level.
#pragma once

#include <cstdint>
#include <string>

#include "game/publisher/DwhMessage.h"

namespace paw::game {

struct DwhAdsLog final : DwhMessage {
    static constexpr const char* kTypeName = "DwhAdsLog";
    static constexpr const char* kPath = "/ads-log";

    std::string Type;
    std::string AdWhere;
    int Level = 0;

    const char* TypeName() const override { return kTypeName; }
    const char* Path() const override { return kPath; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["Type"] = Type;
        out["AdWhere"] = AdWhere;
        out["Level"] = Level;
    }
};

}  // namespace paw::game
