// ComponentRegistry: the component types templates can name, each with a factory and the fields a
// template may set on it, and the readers that turn JSON values into field values.
#pragma once

#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace paw {

class Template;
/// A loaded template; also the type of a field that names another template ("Prefabs/Coin").
using TemplatePtr = std::shared_ptr<const Template>;

namespace detail {

class TemplateLoad;  // the loader's state while one file is read (Templates.cpp)

inline constexpr size_t kNone = static_cast<size_t>(-1);

/// An object of a template, and for component references one of its components, by index:
/// objects in depth-first order from the root (0), components in the order the object lists them.
struct RefTarget {
    size_t object = kNone;  // kNone: a null reference
    size_t component = kNone;
};

/// The instances made by one build of a template, under the indices of RefTarget.
struct BuildContext {
    std::vector<SceneObject*> objects;
    std::vector<std::vector<Component*>> components;
};

/// Where a value sits in the template being loaded: its JSON pointer (for errors) and the loader
/// that resolves references and template paths. Everything that fails throws TemplateError.
class FieldScope {
public:
    FieldScope(TemplateLoad& load, std::string pointer) : load_(&load), pointer_(std::move(pointer)) {}

    const std::string& pointer() const { return pointer_; }
    FieldScope operator[](size_t index) const;
    FieldScope operator[](const std::string& key) const;

    [[noreturn]] void Fail(const std::string& message) const;
    /// "expected <what>, got <the value>".
    [[noreturn]] void Expected(const std::string& what, const nlohmann::json& got) const;

    /// Reads `{ "ref": "A/B" }` (or null) against the template's objects.
    RefTarget ResolveObject(const nlohmann::json& value) const;
    /// Reads `{ "ref": "A/B", "component": "TypeName" }` (or null); without "component", the first
    /// component of the object that `isA` accepts.
    RefTarget ResolveComponent(const nlohmann::json& value, const std::string& wantedType,
                               bool (*isA)(const Component&)) const;
    /// Reads a template path (or null) and loads that template now.
    TemplatePtr LoadTemplate(const nlohmann::json& value) const;

private:
    TemplateLoad* load_;
    std::string pointer_;
};

void Read(const nlohmann::json& v, const FieldScope& s, bool& out);
void Read(const nlohmann::json& v, const FieldScope& s, std::string& out);
void Read(const nlohmann::json& v, const FieldScope& s, Vec2& out);
void Read(const nlohmann::json& v, const FieldScope& s, Color& out);

template <typename I>
void ReadInteger(const nlohmann::json& v, const FieldScope& s, I& out) {
    if (!v.is_number_integer()) s.Expected("an integer", v);
    bool fits =
        v.is_number_unsigned() ? std::in_range<I>(v.get<unsigned long long>()) : std::in_range<I>(v.get<long long>());
    if (!fits) s.Fail("integer " + v.dump() + " is out of range");
    out = v.is_number_unsigned() ? static_cast<I>(v.get<unsigned long long>()) : static_cast<I>(v.get<long long>());
}

template <typename F>
void ReadFloating(const nlohmann::json& v, const FieldScope& s, F& out) {
    if (!v.is_number()) s.Expected("a number", v);
    out = static_cast<F>(v.get<double>());
    if (!std::isfinite(out)) s.Fail("number " + v.dump() + " is out of range");
}

/// Names of an enumeration's values as templates write them.
template <typename E>
struct EnumNames {
    static inline std::vector<std::pair<std::string, E>> table;
};

/// How a field type is read at load (Parse, to a form that needs no further checks) and made for
/// one instance (Make; references become the instance's own objects there).
template <typename V, typename = void>
struct FieldCodec {
    static_assert(sizeof(V) == 0, "templates cannot read fields of this type; use Custom() or Json()");
};

template <typename V>
struct PlainCodec {
    using Parsed = V;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) {
        V out{};
        if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>)
            ReadInteger(v, s, out);
        else if constexpr (std::is_floating_point_v<V>)
            ReadFloating(v, s, out);
        else
            Read(v, s, out);
        return out;
    }
    static V Make(const Parsed& p, const BuildContext&) { return p; }
};

template <typename V>
struct FieldCodec<V, std::enable_if_t<std::is_arithmetic_v<V>>> : PlainCodec<V> {};
template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {};
template <>
struct FieldCodec<Vec2> : PlainCodec<Vec2> {};
template <>
struct FieldCodec<Color> : PlainCodec<Color> {};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Parsed = E;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) {
        const auto& table = EnumNames<E>::table;
        if (table.empty()) s.Fail("no names are registered for this enumeration (ComponentRegistry::Enum)");
        std::string names;
        for (auto& [name, value] : table) names += (names.empty() ? "\"" : ", \"") + name + "\"";
        if (!v.is_string()) s.Expected("one of " + names, v);
        for (auto& [name, value] : table)
            if (name == v.get_ref<const std::string&>()) return value;
        s.Expected("one of " + names, v);
    }
    static E Make(const Parsed& p, const BuildContext&) { return p; }
};

template <typename X>
struct FieldCodec<std::vector<X>> {
    using Parsed = std::vector<typename FieldCodec<X>::Parsed>;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) {
        if (!v.is_array()) s.Expected("a list", v);
        Parsed out;
        out.reserve(v.size());
        for (size_t i = 0; i < v.size(); ++i) out.push_back(FieldCodec<X>::Parse(v[i], s[i]));
        return out;
    }
    static std::vector<X> Make(const Parsed& p, const BuildContext& ctx) {
        std::vector<X> out;
        out.reserve(p.size());
        for (auto& item : p) out.push_back(FieldCodec<X>::Make(item, ctx));
        return out;
    }
};

template <>
struct FieldCodec<Ref<SceneObject>> {
    using Parsed = RefTarget;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) { return s.ResolveObject(v); }
    static Ref<SceneObject> Make(const Parsed& t, const BuildContext& ctx) {
        return t.object == kNone ? Ref<SceneObject>() : Ref<SceneObject>(ctx.objects[t.object]);
    }
};

template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    using Parsed = RefTarget;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) {
        return s.ResolveComponent(v, ShortTypeName(typeid(T)),
                                  [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    static Ref<T> Make(const Parsed& t, const BuildContext& ctx) {
        if (t.object == kNone) return {};
        // The loader checked that this component is a T.
        return Ref<T>(dynamic_cast<T*>(ctx.components[t.object][t.component]));
    }
};

template <>
struct FieldCodec<TemplatePtr> {
    using Parsed = TemplatePtr;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) { return s.LoadTemplate(v); }
    static TemplatePtr Make(const Parsed& p, const BuildContext&) { return p; }
};

template <>
struct FieldCodec<nlohmann::json> {
    using Parsed = nlohmann::json;
    static Parsed Parse(const nlohmann::json& v, const FieldScope&) { return v; }
    static nlohmann::json Make(const Parsed& p, const BuildContext&) { return p; }
};

/// The value type a setter takes as its second parameter.
template <typename F>
struct SetterValue : SetterValue<decltype(&F::operator())> {};
template <typename R, typename L, typename O, typename A>
struct SetterValue<R (L::*)(O, A) const> {
    using type = std::remove_cvref_t<A>;
};
template <typename R, typename L, typename O, typename A>
struct SetterValue<R (L::*)(O, A)> {
    using type = std::remove_cvref_t<A>;
};
template <typename R, typename O, typename A>
struct SetterValue<R (*)(O, A)> {
    using type = std::remove_cvref_t<A>;
};

}  // namespace detail

/// Sets one field on one instance; made when the template loads, run for every instance.
using FieldSetter = std::function<void(Component&, const detail::BuildContext&)>;

struct FieldInfo {
    std::string name;
    /// Reads the field's JSON value when a template loads (throwing TemplateError when it is at
    /// fault) and returns what sets it on each instance.
    std::function<FieldSetter(const nlohmann::json&, const detail::FieldScope&)> read;
};

struct ComponentType {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
    /// In registration order, which is also the order fields are set in.
    std::vector<FieldInfo> fields;

    /// Index into `fields`, or detail::kNone.
    size_t FieldIndex(const std::string& fieldName) const;
};

/// Adds fields to a registered type. The value's type picks the reader: bool, integers, float,
/// double, std::string, Vec2, Color, registered enumerations, std::vector of any of these,
/// Ref<SceneObject>, Ref<T> of a component type, TemplatePtr and raw nlohmann::json.
template <typename C>
class ComponentRegistration {
public:
    explicit ComponentRegistration(std::shared_ptr<ComponentType> type) : type_(std::move(type)) {}

    /// A data member of C or of one of its bases: `.Field("color", &Renderer2D::color)`.
    template <typename V, typename Owner>
    ComponentRegistration& Field(std::string name, V Owner::*member) {
        static_assert(std::is_base_of_v<Owner, C>, "the member belongs to another class");
        return Add<V>(std::move(name),
                      [member](C& c, V&& value) { static_cast<Owner&>(c).*member = std::move(value); });
    }

    /// A setter taking (C& or a base of C, value): `.Setter("sortingLayer", [](Renderer2D& r,
    /// const std::string& v) { r.SetSortingLayer(v); })`. The value's type picks the reader.
    template <typename F>
    ComponentRegistration& Setter(std::string name, F setter) {
        using V = typename detail::SetterValue<F>::type;
        return Add<V>(std::move(name), [setter](C& c, V&& value) { setter(c, std::move(value)); });
    }

    /// A field read by hand: `parse(json, out)` runs when the template loads and returns an error
    /// message (empty: accepted); `apply(c, value)` runs for every instance.
    template <typename V, typename Parse, typename Apply>
    ComponentRegistration& Custom(std::string name, Parse parse, Apply apply) {
        FieldInfo info{
            std::move(name), [parse, apply](const nlohmann::json& v, const detail::FieldScope& s) {
                V value{};
                std::string error = parse(v, value);
                if (!error.empty()) s.Fail(error);
                return FieldSetter([apply, value = std::move(value)](Component& c, const detail::BuildContext&) {
                    apply(static_cast<C&>(c), value);
                });
            }};
        Put(std::move(info));
        return *this;
    }

    /// The raw JSON value, unchecked, handed to `apply(c, json)` for every instance.
    template <typename Apply>
    ComponentRegistration& Json(std::string name, Apply apply) {
        return Custom<nlohmann::json>(
            std::move(name),
            [](const nlohmann::json& v, nlohmann::json& out) {
                out = v;
                return std::string();
            },
            std::move(apply));
    }

    const ComponentType& type() const { return *type_; }

private:
    template <typename V, typename Apply>
    ComponentRegistration& Add(std::string name, Apply apply) {
        using Codec = detail::FieldCodec<V>;
        FieldInfo info{
            std::move(name), [apply](const nlohmann::json& v, const detail::FieldScope& s) {
                auto parsed = Codec::Parse(v, s);
                return FieldSetter([apply, parsed = std::move(parsed)](Component& c, const detail::BuildContext& ctx) {
                    // The factory of this type made `c`, so it is a C.
                    apply(static_cast<C&>(c), Codec::Make(parsed, ctx));
                });
            }};
        Put(std::move(info));
        return *this;
    }
    void Put(FieldInfo info) {
        size_t at = type_->FieldIndex(info.name);
        if (at == detail::kNone)
            type_->fields.push_back(std::move(info));
        else
            type_->fields[at] = std::move(info);
    }

    std::shared_ptr<ComponentType> type_;
};

class ComponentRegistry {
public:
    /// Registers C under `name` (replacing an earlier type of that name; templates already loaded
    /// keep what they were loaded with). Behaviours get an "enabled" field.
    template <typename C>
    static ComponentRegistration<C> Register(std::string name) {
        return Register<C>(std::move(name), [] { return std::make_unique<C>(); });
    }
    template <typename C, typename Factory>
    static ComponentRegistration<C> Register(std::string name, Factory factory) {
        static_assert(std::is_base_of_v<Component, C>, "only components can be registered");
        auto type = std::make_shared<ComponentType>();
        type->name = std::move(name);
        type->create = [factory]() -> std::unique_ptr<Component> { return factory(); };
        Put(type);
        ComponentRegistration<C> reg(type);
        if constexpr (std::is_base_of_v<Behaviour, C>)
            reg.Setter("enabled", [](Behaviour& b, bool on) { b.SetEnabled(on); });
        return reg;
    }

    /// Null when no type has that name.
    static std::shared_ptr<const ComponentType> Find(const std::string& name);
    /// Sorted.
    static std::vector<std::string> TypeNames();

    /// How templates name the values of an enumeration: `Enum<ShapeKind>({{"Rect", ShapeKind::Rect}})`.
    template <typename E>
    static void Enum(std::initializer_list<std::pair<const char*, E>> names) {
        auto& table = detail::EnumNames<E>::table;
        table.clear();
        for (auto& [name, value] : names) table.emplace_back(name, value);
    }

private:
    static void Put(std::shared_ptr<ComponentType> type);
};

/// Registers the engine's own components (renderers, camera, colliders) and enumerations. Safe to
/// call more than once. The game registers its own types the same way, from code, because a static
/// library drops registrations made by unreferenced static initialisers.
void RegisterEngineComponents();

}  // namespace paw
