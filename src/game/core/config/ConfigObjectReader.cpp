// Typed reading of the members of a table's JSON objects.
#include "game/core/config/ConfigObjectReader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace paw::game {

// Copies named members of one JSON object into the caller's fields, reporting each mismatch
// instead of throwing. The typed reads go through Take, which notes the key and finds the member;
// the type and any range are tested before the field is assigned, so an absent or faulty scalar
// leaves the field as it was. ReportUnreadKeys compares the object's keys with those noted, so it
// must run after the last read. The reader keeps references to the report and the JSON, and both
// must outlive it.
ConfigObjectReader::ConfigObjectReader(ConfigReport& report, const nlohmann::json& json, std::string pointer)
    : report_(report), json_(json), pointer_(std::move(pointer)) {
    if (!json_.is_object()) report_.Error(pointer_, "expected an object, found " + Found(json_));
}

// Returns a pointer into the JSON, not a copy. A non-object yields null without a fault even for a
// required key, because the constructor has already reported it.
const nlohmann::json* ConfigObjectReader::Take(const char* key, Need need) {
    if (!json_.is_object()) return nullptr;
    // Noted before the lookup and the type test, so a key with a bad value gets its own fault and
    // is not also listed as unknown.
    read_.emplace_back(key);
    auto it = json_.find(key);
    if (it == json_.end()) {
        if (need == Need::Required) Fault(key, "missing");
        return nullptr;
    }
    return &*it;
}

void ConfigObjectReader::Fault(const char* key, const std::string& message) {
    report_.Error(ConfigReport::Child(pointer_, key), message);
}

// Numbers and strings are quoted with their value, other kinds by type name alone, which keeps a
// large array or object out of the line: 2.5 gives "number 2.5", [1,2] gives "array".
std::string ConfigObjectReader::Found(const nlohmann::json& v) {
    switch (v.type()) {
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
        case nlohmann::json::value_t::number_float:
            return "number " + v.dump();
        case nlohmann::json::value_t::string:
            return "string " + v.dump();
        default:
            return v.type_name();
    }
}

void ConfigObjectReader::Int(const char* key, int32_t& out, Need need) {
    const nlohmann::json* v = Take(key, need);
    if (!v) return;
    // True for signed and unsigned integers but not for floats, so 3.0 is refused although its
    // value is whole.
    if (!v->is_number_integer()) {
        Fault(key, "expected an integer, found " + Found(*v));
        return;
    }
    // Unsigned values are compared as unsigned: 18446744073709551615 taken as int64_t would turn
    // into -1 and pass the range test.
    bool fits = v->is_number_unsigned() ? v->get<uint64_t>() <= INT32_MAX
                                        : v->get<int64_t>() >= INT32_MIN && v->get<int64_t>() <= INT32_MAX;
    if (!fits) {
        Fault(key, v->dump() + " does not fit a 32-bit integer");
        return;
    }
    out = v->get<int32_t>();
}

void ConfigObjectReader::Float(const char* key, float& out, Need need) {
    const nlohmann::json* v = Take(key, need);
    if (!v) return;
    if (!v->is_number()) {
        Fault(key, "expected a number, found " + Found(*v));
        return;
    }
    double d = v->get<double>();
    // Tested as a double, because converting a value beyond float's range is undefined; 1e39 is
    // refused here, while 0.1 passes and is merely rounded.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
        Fault(key, v->dump() + " does not fit a single-precision number");
        return;
    }
    out = static_cast<float>(d);
}

void ConfigObjectReader::Double(const char* key, double& out, Need need) {
    const nlohmann::json* v = Take(key, need);
    if (!v) return;
    if (!v->is_number()) {
        Fault(key, "expected a number, found " + Found(*v));
        return;
    }
    out = v->get<double>();
}

void ConfigObjectReader::Bool(const char* key, bool& out, Need need) {
    const nlohmann::json* v = Take(key, need);
    if (!v) return;
    if (!v->is_boolean()) {
        Fault(key, "expected true or false, found " + Found(*v));
        return;
    }
    out = v->get<bool>();
}

void ConfigObjectReader::Text(const char* key, std::string& out, Need need) {
    const nlohmann::json* v = Take(key, need);
    if (!v) return;
    if (!v->is_string()) {
        Fault(key, "expected a string, found " + Found(*v));
        return;
    }
    out = v->get<std::string>();
}

void ConfigObjectReader::IntList(const char* key, std::vector<int32_t>& out, Need need) {
    const nlohmann::json* v = Take(key, need);
    if (!v) return;
    if (!v->is_array()) {
        Fault(key, "expected an array of integers, found " + Found(*v));
        return;
    }
    const std::string listPointer = ConfigReport::Child(pointer_, key);
    // Cleared only once the member is known to be an array: an absent key keeps the defaults,
    // while [] empties the list.
    out.clear();
    for (size_t i = 0; i < v->size(); ++i) {
        const auto& item = (*v)[i];
        bool fits = item.is_number_integer() &&
                    (item.is_number_unsigned() ? item.get<uint64_t>() <= INT32_MAX
                                               : item.get<int64_t>() >= INT32_MIN && item.get<int64_t>() <= INT32_MAX);
        if (!fits) {
            report_.Error(ConfigReport::Child(listPointer, i), "expected a 32-bit integer, found " + Found(item));
            // The other items are still read, so [1,"x",3] yields 1 and 3 plus a fault at index 1.
            continue;
        }
        out.push_back(item.get<int32_t>());
    }
}

void ConfigObjectReader::ReportUnreadKeys() {
    if (!json_.is_object()) return;
    for (auto it = json_.begin(); it != json_.end(); ++it)
        if (std::find(read_.begin(), read_.end(), it.key()) == read_.end())
            report_.Error(ConfigReport::Child(pointer_, it.key()), "unknown key");
}

}  // namespace paw::game
