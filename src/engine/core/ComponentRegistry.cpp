// The registry of component types, and the readers of the plain field values.
#include "engine/core/ComponentRegistry.h"

#include <map>

namespace paw {

namespace {
// Keeps the table of component types by name, and reads JSON booleans, strings, vectors and
// colours into field values. Registration and lookup share one map, built on first use so that it
// exists whenever the first type is registered. The readers check a value's shape before
// converting it. They rely on Expected and Fail throwing: the code after a failed check would
// otherwise index or convert a value of the wrong kind.
std::map<std::string, std::shared_ptr<ComponentType>>& Types() {
    static std::map<std::string, std::shared_ptr<ComponentType>> types;
    return types;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

constexpr const char* kColorForms = "a colour ([r, g, b], [r, g, b, a] in 0..1, \"#RRGGBB\" or \"#RRGGBBAA\")";

Color ReadHexColor(const std::string& text, const nlohmann::json& v, const detail::FieldScope& s) {
    // Only 7 or 9 characters pass, so the digits after the # come in whole pairs and text[i + 1]
    // stays in range below.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') s.Expected(kColorForms, v);
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) s.Expected(kColorForms, v);
        // "#FF8000" gives 255, 128 and 0, stored as 1, about 0.502 and 0; with no fourth pair,
        // alpha keeps its initial 1.
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}
}  // namespace

size_t ComponentType::FieldIndex(const std::string& fieldName) const {
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == fieldName) return i;
    return detail::kNone;
}

void ComponentRegistry::Put(std::shared_ptr<ComponentType> type) {
    std::string name = type->name;
    // An entry of the same name is replaced, while whoever still holds the old shared pointer
    // keeps that type alive.
    Types()[name] = std::move(type);
}

std::shared_ptr<const ComponentType> ComponentRegistry::Find(const std::string& name) {
    auto& types = Types();
    // Uses find because operator[] would add an empty entry for an unknown name.
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second;
}

std::vector<std::string> ComponentRegistry::TypeNames() {
    std::vector<std::string> names;
    // The map iterates in key order, which is what makes the list sorted.
    for (auto& [name, type] : Types()) names.push_back(name);
    return names;
}

namespace detail {

void Read(const nlohmann::json& v, const FieldScope& s, bool& out) {
    if (!v.is_boolean()) s.Expected("true or false", v);
    out = v.get<bool>();
}

void Read(const nlohmann::json& v, const FieldScope& s, std::string& out) {
    if (!v.is_string()) s.Expected("a string", v);
    out = v.get<std::string>();
}

void Read(const nlohmann::json& v, const FieldScope& s, Vec2& out) {
    // The size is tested before the elements are touched. ReadFloating then rejects numbers too
    // large for a float, with the scope of the element at fault.
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) s.Expected("[x, y]", v);
    ReadFloating(v[0], s[0], out.x);
    ReadFloating(v[1], s[1], out.y);
}

void Read(const nlohmann::json& v, const FieldScope& s, Color& out) {
    if (v.is_string()) {
        out = ReadHexColor(v.get<std::string>(), v, s);
        return;
    }
    if (!v.is_array() || v.size() < 3 || v.size() > 4) s.Expected(kColorForms, v);
    // Three-element arrays leave the last entry at 1, so the colour is opaque.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) s.Expected(kColorForms, v);
        double c = v[i].get<double>();
        // Catches colours written in 0..255 by mistake.
        if (c < 0.0 || c > 1.0) s[i].Fail("colour channel " + v[i].dump() + " is outside 0..1");
        channels[i] = static_cast<float>(c);
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace detail

}  // namespace paw
