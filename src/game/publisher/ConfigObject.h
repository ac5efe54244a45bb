// ConfigObject: one remote configuration value by name (the A/B-tested values the SDK reports
// back with its next request).
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace paw::game {

struct ConfigObject {
    std::string Name;
    nlohmann::json Value;

    nlohmann::ordered_json ToJson() const {
        nlohmann::ordered_json out;
        out["Name"] = Name;
        out["Value"] = Value;
        return out;
    }
};

}  // namespace paw::game
