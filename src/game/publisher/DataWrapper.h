// DataWrapper: one queued record: its JSON text, the address it goes to, how often sending it
// failed and whether the current sending pass has tried it. The request body is the wrapper
// itself as JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace paw::game {

struct DataWrapper {
    std::string Data;
    std::string URL;
    int FailCount = 0;
    bool Sent = false;
    /// Never serialised: whether the record stays queued however often it fails (retention and
    /// session records); taken from the URL's path when a saved wrapper is read back.
    bool AlwaysLegal = false;

    nlohmann::ordered_json ToJson() const;
    std::string Body() const { return ToJson().dump(); }
    /// A wrapper read back from the store; none when the value is not one.
    static std::optional<DataWrapper> FromJson(const nlohmann::json& value);
    /// Whether a failed wrapper goes back into the waiting queue.
    bool Legal() const { return AlwaysLegal || FailCount < 2; }
};

}  // namespace paw::game
