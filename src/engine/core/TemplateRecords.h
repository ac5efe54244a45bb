// TemplateRecords: plain records (structs of fields, references included) as template values.
//
// A record type opts in by specialising RecordDescription with its fields:
//
//     template <> struct paw::RecordDescription<Slot> {
//         static auto Fields() { return std::make_tuple(RecordField("row", &Slot::row),
//                                                       RecordField("point", &Slot::point)); }
//     };
//
// Then `Slot`, `std::shared_ptr<Slot>` and lists of either can be template fields. Absent keys
// keep the record's defaults; an unknown key is a load error naming it. A record is never null
// (a list of them holds no holes for code to trip over); leave a single one out instead.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/ComponentRegistry.h"

namespace paw {

template <typename R, typename V>
struct RecordField {
    const char* name;
    V R::*member;
    RecordField(const char* n, V R::*m) : name(n), member(m) {}
};

template <typename R>
struct RecordDescription;

namespace detail {

template <typename R, typename = void>
struct IsRecord : std::false_type {};
template <typename R>
struct IsRecord<R, std::void_t<decltype(RecordDescription<R>::Fields())>> : std::true_type {};

template <typename R>
struct RecordCodecBase {
    struct Parsed {
        std::vector<std::function<void(R&, const BuildContext&)>> set;
    };

    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) {
        Parsed out;
        if (!v.is_object()) s.Expected("a record object", v);
        auto fields = RecordDescription<R>::Fields();
        for (auto& item : v.items()) {
            const std::string& key = item.key();  // a lambda may not capture a structured binding in clang 14
            bool known = false;
            std::apply([&](auto&... f) { ((known = known || key == f.name), ...); }, fields);
            if (!known) {
                std::string list;
                std::apply([&](auto&... f) { ((list += (list.empty() ? "" : ", ") + std::string(f.name)), ...); },
                           fields);
                s[key].Fail("unknown key \"" + key + "\" (known: " + list + ")");
            }
        }
        std::apply([&](auto&... f) { (ParseOne(v, s, f, out), ...); }, fields);
        return out;
    }

    static void Fill(R& record, const Parsed& p, const BuildContext& ctx) {
        for (auto& set : p.set) set(record, ctx);
    }

private:
    template <typename V>
    static void ParseOne(const nlohmann::json& v, const FieldScope& s, const RecordField<R, V>& f, Parsed& out) {
        auto it = v.find(f.name);
        if (it == v.end()) return;
        auto parsed = FieldCodec<V>::Parse(*it, s[f.name]);
        V R::*member = f.member;
        out.set.push_back([member, parsed = std::move(parsed)](R& r, const BuildContext& ctx) {
            r.*member = FieldCodec<V>::Make(parsed, ctx);
        });
    }
};

template <typename R>
struct FieldCodec<R, std::enable_if_t<IsRecord<R>::value>> {
    using Parsed = typename RecordCodecBase<R>::Parsed;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) { return RecordCodecBase<R>::Parse(v, s); }
    static R Make(const Parsed& p, const BuildContext& ctx) {
        R record{};
        RecordCodecBase<R>::Fill(record, p, ctx);
        return record;
    }
};

/// Shared records: every instance of the template gets records of its own.
template <typename R>
struct FieldCodec<std::shared_ptr<R>, std::enable_if_t<IsRecord<R>::value>> {
    using Parsed = typename RecordCodecBase<R>::Parsed;
    static Parsed Parse(const nlohmann::json& v, const FieldScope& s) { return RecordCodecBase<R>::Parse(v, s); }
    static std::shared_ptr<R> Make(const Parsed& p, const BuildContext& ctx) {
        auto record = std::make_shared<R>();
        RecordCodecBase<R>::Fill(*record, p, ctx);
        return record;
    }
};

}  // namespace detail
}  // namespace paw
