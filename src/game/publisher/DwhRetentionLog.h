// DwhRetentionLog: the publisher log's record of a new day of play: days since the first one, and the first one's date.
#pragma once

#include <cstdint>
#include <string>

#include "game/publisher/DwhMessage.h"

namespace paw::game {

struct DwhRetentionLog final : DwhMessage {
    static constexpr const char* kTypeName = "DwhRetentionLog";
    static constexpr const char* kPath = "/retention-log";

    int Day = 0;
    std::string LocalDate;

    const char* TypeName() const override { return kTypeName; }
    const char* Path() const override { return kPath; }
    bool AlwaysLegal() const override { return true; }

protected:
    void WriteFields(nlohmann::ordered_json& out) const override {
        out["Day"] = Day;
        out["LocalDate"] = LocalDate;
    }
};

}  // namespace paw::game
