// ConfigObjectReader: reads the members of one JSON object of a table into a record's fields,
// checking each value's type and reporting every fault with its JSON pointer. A key that no field
// reads is a fault too, so a misspelt key cannot silently fall back to a default.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/EnumNames.h"
#include "game/core/config/ConfigReport.h"

namespace paw::game {

enum class Need { Optional, Required };

class ConfigObjectReader {
public:
    ConfigObjectReader(ConfigReport& report, const nlohmann::json& json, std::string pointer);

    /// Reads a whole object into `out` with `read`, then reports the keys it did not read.
    template <typename T>
    static void ReadObject(ConfigReport& report, const nlohmann::json& json, const std::string& pointer, T& out,
                           void (*read)(ConfigObjectReader&, T&)) {
        ConfigObjectReader o(report, json, pointer);
        if (!o.IsObject()) return;
        read(o, out);
        o.ReportUnreadKeys();
    }

    bool IsObject() const { return json_.is_object(); }
    ConfigReport& Report() { return report_; }

    void Int(const char* key, int32_t& out, Need need = Need::Optional);
    void Float(const char* key, float& out, Need need = Need::Optional);
    void Double(const char* key, double& out, Need need = Need::Optional);
    void Bool(const char* key, bool& out, Need need = Need::Optional);
    void Text(const char* key, std::string& out, Need need = Need::Optional);
    void IntList(const char* key, std::vector<int32_t>& out, Need need = Need::Optional);

    /// A member name as a string (exact case) or a defined value as an integer.
    template <typename E>
    void Enum(const char* key, E& out, Need need = Need::Optional) {
        const nlohmann::json* v = Take(key, need);
        if (!v) return;
        const std::string typeName = ShortTypeName(typeid(E));
        if (v->is_string()) {
            const auto& text = v->get_ref<const std::string&>();
            for (const auto& e : EnumTraits<E>::Entries())
                if (text == e.name) {
                    out = e.value;
                    return;
                }
            Fault(key, "\"" + text + "\" is not a member of " + typeName);
        } else if (v->is_number_integer()) {
            auto n = v->get<int64_t>();
            if (v->is_number_unsigned() && v->get<uint64_t>() > INT32_MAX) n = INT64_MAX;
            if (n >= INT32_MIN && n <= INT32_MAX && IsDefined(static_cast<E>(n))) {
                out = static_cast<E>(n);
                return;
            }
            Fault(key, v->dump() + " is not a value of " + typeName);
        } else {
            Fault(key, "expected a " + typeName + " name or value, found " + Found(*v));
        }
    }

    template <typename T>
    void Record(const char* key, T& out, void (*read)(ConfigObjectReader&, T&), Need need = Need::Optional) {
        const nlohmann::json* v = Take(key, need);
        if (!v) return;
        if (!v->is_object()) {
            Fault(key, "expected an object, found " + Found(*v));
            return;
        }
        ReadObject(report_, *v, ConfigReport::Child(pointer_, key), out, read);
    }

    template <typename T>
    void List(const char* key, std::vector<T>& out, void (*read)(ConfigObjectReader&, T&), Need need = Need::Optional) {
        const nlohmann::json* v = Take(key, need);
        if (!v) return;
        if (!v->is_array()) {
            Fault(key, "expected an array, found " + Found(*v));
            return;
        }
        const std::string listPointer = ConfigReport::Child(pointer_, key);
        out.clear();
        out.reserve(v->size());
        for (size_t i = 0; i < v->size(); ++i) {
            const std::string itemPointer = ConfigReport::Child(listPointer, i);
            if (!(*v)[i].is_object()) {
                report_.Error(itemPointer, "expected an object, found " + Found((*v)[i]));
                continue;
            }
            out.emplace_back();
            ReadObject(report_, (*v)[i], itemPointer, out.back(), read);
        }
    }

    /// Reports every key that no field read.
    void ReportUnreadKeys();

private:
    /// The member, or null when it is absent (a fault when required). Marks the key as read.
    const nlohmann::json* Take(const char* key, Need need);
    void Fault(const char* key, const std::string& message);
    static std::string Found(const nlohmann::json& v);

    ConfigReport& report_;
    const nlohmann::json& json_;
    std::string pointer_;
    std::vector<std::string> read_;
};

}  // namespace paw::game
