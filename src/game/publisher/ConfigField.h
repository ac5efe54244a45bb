// ConfigField: how a configuration class lets remote values into one of its fields. A class
// declares its fields by name, each with a typed setter; a received value reaches a field only
// through its entry, converted to the field's type, and a value that does not convert is refused.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace paw::game {

class VantorConfig;

struct ConfigField {
    /// Sets the field from a received value; false when the value does not convert.
    std::function<bool(VantorConfig&, const nlohmann::json&)> set;
    /// The field's type, for the log ("int", "text", "decimal").
    std::string typeName;

    static std::optional<int> ToInt(const nlohmann::json& v) {
        double number = 0;
        if (v.is_number()) {
            number = v.get<double>();
        } else if (v.is_string()) {
            try {
                size_t used = 0;
                const std::string text = v.get<std::string>();
                number = std::stod(text, &used);
                if (used != text.size()) return std::nullopt;
            } catch (const std::exception&) {
                return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
        if (std::floor(number) != number || number < std::numeric_limits<int>::min() ||
            number > std::numeric_limits<int>::max())
            return std::nullopt;
        return static_cast<int>(number);
    }
    static std::optional<double> ToDecimal(const nlohmann::json& v) {
        if (v.is_number()) return v.get<double>();
        if (!v.is_string()) return std::nullopt;
        try {
            size_t used = 0;
            const std::string text = v.get<std::string>();
            double number = std::stod(text, &used);
            if (used != text.size()) return std::nullopt;
            return number;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    static std::optional<std::string> ToText(const nlohmann::json& v) {
        if (v.is_string()) return v.get<std::string>();
        if (v.is_number() || v.is_boolean()) return v.dump();
        return std::nullopt;
    }

    /// A field of `Config` (a subclass of VantorConfig) reached through its member pointer.
    template <typename Config>
    static ConfigField Int(int Config::*member) {
        return {[member](VantorConfig& c, const nlohmann::json& v) { return Assign(c, member, ToInt(v)); }, "int"};
    }
    template <typename Config>
    static ConfigField Decimal(float Config::*member) {
        return {[member](VantorConfig& c, const nlohmann::json& v) {
                    std::optional<double> d = ToDecimal(v);
                    return Assign(c, member, d ? std::optional<float>(static_cast<float>(*d)) : std::nullopt);
                },
                "decimal"};
    }
    template <typename Config>
    static ConfigField Text(std::string Config::*member) {
        return {[member](VantorConfig& c, const nlohmann::json& v) { return Assign(c, member, ToText(v)); }, "text"};
    }

private:
    template <typename Config, typename T>
    static bool Assign(VantorConfig& c, T Config::*member, std::optional<T> value) {
        auto* config = dynamic_cast<Config*>(&c);
        if (!config || !value) return false;
        config->*member = *value;
        return true;
    }
};

}  // namespace paw::game
