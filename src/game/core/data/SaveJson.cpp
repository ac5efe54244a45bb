// SaveJson: writing the save tree with nlohmann's ordered JSON (keys in declaration order) and
// reading it back strictly, with the JSON pointer of the first value at fault.
#include "game/core/data/SaveJson.h"

#include <fmt/format.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>
#include <version>

#include "engine/core/Decimal.h"
#include "engine/core/JsonErrors.h"
#include "game/core/data/SaveRanges.h"

namespace paw::game {

namespace {

using OJson = nlohmann::ordered_json;
using Json = nlohmann::json;

// --- writing --------------------------------------------------------------------------------

// JSON has no NaN or infinity (nlohmann writes them as null, which would make the file
// unreadable), so the nearest finite value is written instead.
double FiniteDouble(double value) {
    // NaN has no nearest finite value, so it is settled as 0 before the sign of an infinity is
    // looked at.
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value))
        return value > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
    return value;
}

// Appends without the key search of operator[]: every key of a record is written once, in order.
template <typename V>
void Put(OJson& object, const char* key, V&& value) {
    // The object of an ordered_json is a vector of pairs, so this is a plain append with no check
    // for duplicates: a key put twice would appear twice in the text. The order of the Put calls
    // is the order of the keys in the file.
    object.get_ref<OJson::object_t&>().emplace_back(key, OJson(std::forward<V>(value)));
}

// An empty object with room for its keys, so that appending never moves the ones before.
OJson NewObject(size_t keys) {
    // The count is only a reservation. Too small a number costs a reallocation, not a wrong text,
    // but it should follow the number of Put calls in the caller.
    OJson object = OJson::object();
    object.get_ref<OJson::object_t&>().reserve(keys);
    return object;
}

// The assertion ties the written number to the 32-bit range that Reader accepts for enumerations.
// Giving an enumeration another underlying type stops the build here, instead of producing saves
// that may not read back.
template <typename E>
int32_t EnumValue(E value) {
    static_assert(std::is_same_v<std::underlying_type_t<E>, int32_t>);
    return static_cast<int32_t>(value);
}

// TreeList calls Tree on a type known only when it is instantiated, and argument-dependent lookup
// does not search an unnamed namespace. The overloads it needs must therefore be declared before
// the template. A new record type kept in a list needs its line here too.
OJson Tree(const MerchandiseData& m);
OJson Tree(const ProductData& p);
OJson Tree(const CosmeticData& c);
OJson Tree(const BuffRevenueData& b);

template <typename T>
OJson TreeList(const std::vector<T>& items) {
    // Starting from an explicit array makes an empty list come out as []. A default value would be
    // null, which Reader refuses where it expects an array.
    OJson a = OJson::array();
    a.get_ref<OJson::array_t&>().reserve(items.size());
    for (const auto& item : items) a.push_back(Tree(item));
    return a;
}

OJson Tree(const MerchandiseData& m) {
    OJson j = NewObject(2);
    Put(j, "Level", m.Level);
    Put(j, "Type", EnumValue(m.Type));
    return j;
}

OJson Tree(const ProductData& p) {
    OJson j = NewObject(7);
    Put(j, "ProductType", EnumValue(p.ProductType));
    Put(j, "ProductName", p.ProductName);
    Put(j, "ProductLevel", p.ProductLevel);
    Put(j, "ProductCost", FiniteDouble(p.ProductCost));
    Put(j, "ProductUpgradeCost", FiniteDouble(p.ProductUpgradeCost));
    Put(j, "ProductTime", FloatToJsonDouble(p.ProductTime));
    // The small first letter is part of the format. Reader looks keys up by their exact text, so a
    // key spelled differently here and there would count as absent and quietly load as the
    // default.
    Put(j, "upgradeCost", FiniteDouble(p.upgradeCost));
    return j;
}

OJson Tree(const StageData& s) {
    OJson j = NewObject(5);
    Put(j, "Gold", FiniteDouble(s.Gold));
    Put(j, "CustomerCount", s.CustomerCount);
    Put(j, "OrderCount", s.OrderCount);
    Put(j, "CurrentProducts", TreeList(s.CurrentProducts));
    // A vector of plain integers converts to a JSON array by itself; TreeList is needed only for
    // lists of records.
    Put(j, "CurrentUpgradeIds", s.CurrentUpgradeIds);
    return j;
}

OJson Tree(const CosmeticData& c) {
    OJson j = NewObject(6);
    Put(j, "Id", c.Id);
    Put(j, "CosmeticId", c.CosmeticId);
    Put(j, "Rarity", EnumValue(c.Rarity));
    Put(j, "QualityLevel", c.QualityLevel);
    Put(j, "Level", c.Level);
    Put(j, "TotalUpgradeCost", c.TotalUpgradeCost);
    return j;
}

OJson Tree(const PlayerCosmeticData& pc) {
    OJson j = NewObject(7);
    Put(j, "Cosmetics", TreeList(pc.Cosmetics));
    Put(j, "HatEquiped", pc.HatEquiped);
    Put(j, "ClothEquiped", pc.ClothEquiped);
    Put(j, "UtensilEquiped", pc.UtensilEquiped);
    Put(j, "BestHat", pc.BestHat);
    Put(j, "BestCloth", pc.BestCloth);
    Put(j, "BestUtensil", pc.BestUtensil);
    return j;
}

OJson Tree(const BuffRevenueData& b) {
    OJson j = NewObject(2);
    Put(j, "BuffType", EnumValue(b.BuffType));
    Put(j, "EndTime", b.EndTime);
    return j;
}

// Builds the root object, with the nested records and lists built by their own Tree overloads and
// moved in whole. A new field needs three changes that must agree: a Put here, the count given to
// NewObject, and a Field with the same key in the Reader overload for GameData.
OJson Tree(const GameData& g) {
    OJson j = NewObject(30);
    Put(j, "Diamond", g.Diamond);
    Put(j, "IronKey", g.IronKey);
    Put(j, "DiamondKey", g.DiamondKey);
    Put(j, "Merchandises", TreeList(g.Merchandises));
    Put(j, "StageId", g.StageId);
    Put(j, "CurrentStage", Tree(g.CurrentStage));
    Put(j, "CosmeticData", Tree(g.CosmeticData));
    Put(j, "CosmeticIndex", g.CosmeticIndex);
    Put(j, "IsRemoveAds", g.IsRemoveAds);
    Put(j, "IsX2Revenue", g.IsX2Revenue);
    Put(j, "ProductBoughtIds", g.ProductBoughtIds);
    Put(j, "DiamondCosmeticBoxOpen", g.DiamondCosmeticBoxOpen);
    Put(j, "BuffRevenue", TreeList(g.BuffRevenue));
    Put(j, "LastTime", g.LastTime);
    Put(j, "BankPigDiamond", g.BankPigDiamond);
    Put(j, "NextTimeOpenWoodenChest", g.NextTimeOpenWoodenChest);
    Put(j, "WoodenChestOpenCount", g.WoodenChestOpenCount);
    Put(j, "VibrationOn", g.VibrationOn);
    Put(j, "SoundOn", g.SoundOn);
    Put(j, "MusicOn", g.MusicOn);
    Put(j, "InstantGoldShowCount", g.InstantGoldShowCount);
    Put(j, "InstantGoldShowTime", g.InstantGoldShowTime);
    Put(j, "PromoteTime", g.PromoteTime);
    Put(j, "PromoteTimeCooldown", g.PromoteTimeCooldown);
    Put(j, "PromoteProduct", EnumValue(g.PromoteProduct));
    Put(j, "TutorialStep", g.TutorialStep);
    Put(j, "PlayLevelTime", g.PlayLevelTime);
    Put(j, "SetConsent", g.SetConsent);
    Put(j, "NumberNotation", g.NumberNotation);
    Put(j, "ReducedMotion", g.ReducedMotion);
    return j;
}

// --- reading --------------------------------------------------------------------------------

// Where a value sits in the text: a chain of keys and indices on the stack, turned into a JSON
// pointer only when something is wrong.
struct Path {
    // Not owned. Each parent is a temporary or parameter of an enclosing call, still on the stack
    // while the value below it is read, so a Path must never be stored beyond that call. Null
    // marks the root.
    const Path* parent = nullptr;
    const char* key = nullptr;  // null: an array index
    size_t index = 0;

    Path Child(const char* k) const { return Path{this, k, 0}; }
    Path At(size_t i) const { return Path{this, nullptr, i}; }

    std::string Pointer() const {
        // The root is the empty string, which is the JSON pointer of the whole document. Each
        // level then adds its part after its parent's: root, "CurrentStage", "CurrentProducts",
        // index 0 and "ProductLevel" give "/CurrentStage/CurrentProducts/0/ProductLevel".
        if (parent == nullptr) return "";
        std::string out = parent->Pointer();
        out += '/';
        // The keys are our own field names, which hold neither '~' nor '/' to escape.
        out += key != nullptr ? std::string(key) : std::to_string(index);
        return out;
    }
};

// Names a found value for an error line. Objects and arrays are named by kind only, since their
// content could be of any length.
std::string Describe(const Json& v) {
    switch (v.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string: {
            // Dumping escapes line breaks and adds the quotes, which keeps the message on one
            // line. The quotes count towards the length: a dump of 41 bytes is cut to 37 plus
            // three dots, 40 in all.
            std::string text = v.dump(-1, ' ', false, Json::error_handler_t::replace);
            if (text.size() > 40) text = text.substr(0, 37) + "...";
            return "the string " + text;
        }
        default:
            return v.dump();  // null, true/false, a number
    }
}

// Walks the parsed JSON and fills a tree in place. A record's Read calls Field for each key, and
// Field calls the Read overload of that member's type, so overload resolution drives the descent.
// The first failure stops the rest: Field, Object and the list loop all check failed_. Members
// read before it keep their new values, so the caller must discard the tree when Failed() is true.
class Reader {
public:
    bool Failed() const { return failed_; }
    const std::string& Pointer() const { return pointer_; }
    const std::string& Error() const { return error_; }

    void Fail(const Path& at, const std::string& what) {
        // Only the first fault is kept. It is the first in the order of the Field calls, which
        // need not be the first in the text.
        if (failed_) return;
        failed_ = true;
        pointer_ = at.Pointer();
        // "(root)" stands in the message only; pointer_ itself stays empty, which SaveReadResult
        // documents as a fault of the text as a whole.
        error_ = fmt::format("{}: {}", pointer_.empty() ? "(root)" : pointer_, what);
    }
    void Expected(const Path& at, const char* expected, const Json& found) {
        Fail(at, fmt::format("expected {}, found {}", expected, Describe(found)));
    }

    void Read(const Json& v, const Path& at, int32_t& out) {
        // The value is taken in 64 bits and compared before it is narrowed: 2147483648 is refused
        // here rather than wrapping to -2147483648. On failure out keeps its old value.
        int64_t wide = 0;
        if (!Integer(v, wide) || wide < std::numeric_limits<int32_t>::min() ||
            wide > std::numeric_limits<int32_t>::max()) {
            return Expected(at, "a 32-bit integer", v);
        }
        out = static_cast<int32_t>(wide);
    }
    void Read(const Json& v, const Path& at, int64_t& out) {
        // Integer writes to out only when it succeeds, so no temporary is needed.
        if (!Integer(v, out)) Expected(at, "a 64-bit integer", v);
    }
    void Read(const Json& v, const Path& at, double& out) {
        // Integers count as numbers too, so both 2 and 2.0 are read as a double.
        if (!v.is_number()) return Expected(at, "a number", v);
        out = v.get<double>();
    }
    void Read(const Json& v, const Path& at, float& out) {
        // Beyond this a double no longer rounds to a finite float (FLT_MAX plus half its step).
        constexpr double kFloatLimit = static_cast<double>(FLT_MAX) + 0x1p103;
        if (!v.is_number()) return Expected(at, "a number", v);
        double d = v.get<double>();
        // Written as a negated "less than" so that a NaN would be refused as well. The limit
        // itself is excluded because it lies halfway to the next step and would round to infinity.
        if (!(std::fabs(d) < kFloatLimit)) return Expected(at, "a number in the range of a float", v);
        // Between FLT_MAX and the limit the value rounds to FLT_MAX; cast only what is in range.
        if (d > FLT_MAX) {
            // This case occurs in our own files: FLT_MAX is written in its shortest form,
            // 3.4028235e38, which as a double is slightly above FLT_MAX. Without this branch the
            // cast would be given a value outside the range of a float.
            out = FLT_MAX;
        } else if (d < -FLT_MAX) {
            out = -FLT_MAX;
        } else {
            out = static_cast<float>(d);
        }
    }
    void Read(const Json& v, const Path& at, bool& out) {
        // The numbers 0 and 1 are not taken as booleans.
        if (!v.is_boolean()) return Expected(at, "true or false", v);
        out = v.get<bool>();
    }
    void Read(const Json& v, const Path& at, std::string& out) {
        if (!v.is_string()) return Expected(at, "a string", v);
        out = v.get<std::string>();
    }
    // Enumerations are their 32-bit values; values this version does not know are kept as they
    // are (a newer file may hold them), as the engine's JSON utility would.
    template <typename E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
    void Read(const Json& v, const Path& at, E& out) {
        // Only the 32-bit range is checked, not whether the number names an enumerator. Code that
        // uses an enumeration from a loaded tree must cope with values it has no case for.
        int64_t wide = 0;
        if (!Integer(v, wide) || wide < std::numeric_limits<int32_t>::min() ||
            wide > std::numeric_limits<int32_t>::max()) {
            return Expected(at, "an enumeration value (32-bit integer)", v);
        }
        out = static_cast<E>(static_cast<int32_t>(wide));
    }
    template <typename T>
    void Read(const Json& v, const Path& at, std::vector<T>& out) {
        if (!v.is_array()) return Expected(at, "an array", v);
        // The list is built apart and moved over only when every element was read, so a list in
        // the file replaces the one in out as a whole: nothing is appended to the fresh entries,
        // and [] leaves it empty.
        std::vector<T> items;
        items.reserve(v.size());
        for (size_t i = 0; i < v.size() && !failed_; ++i) {
            // Keys absent from an element take the defaults of its own type, not anything from the
            // fresh tree, because each element starts as a new T.
            T item{};
            Read(v[i], at.At(i), item);
            items.push_back(std::move(item));
        }
        if (!failed_) out = std::move(items);
    }

    void Read(const Json& v, const Path& at, MerchandiseData& out) {
        if (!Object(v, at)) return;
        Field(v, at, "Level", out.Level);
        Field(v, at, "Type", out.Type);
    }
    void Read(const Json& v, const Path& at, ProductData& out) {
        if (!Object(v, at)) return;
        // The order of these calls does not affect which key fills which member, since each is
        // looked up by name. It only decides which of several faults is reported.
        Field(v, at, "ProductType", out.ProductType);
        Field(v, at, "ProductName", out.ProductName);
        Field(v, at, "ProductLevel", out.ProductLevel);
        Field(v, at, "ProductCost", out.ProductCost);
        Field(v, at, "ProductUpgradeCost", out.ProductUpgradeCost);
        Field(v, at, "ProductTime", out.ProductTime);
        Field(v, at, "upgradeCost", out.upgradeCost);
    }
    void Read(const Json& v, const Path& at, StageData& out) {
        if (!Object(v, at)) return;
        Field(v, at, "Gold", out.Gold);
        Field(v, at, "CustomerCount", out.CustomerCount);
        Field(v, at, "OrderCount", out.OrderCount);
        Field(v, at, "CurrentProducts", out.CurrentProducts);
        Field(v, at, "CurrentUpgradeIds", out.CurrentUpgradeIds);
    }
    void Read(const Json& v, const Path& at, CosmeticData& out) {
        if (!Object(v, at)) return;
        Field(v, at, "Id", out.Id);
        Field(v, at, "CosmeticId", out.CosmeticId);
        Field(v, at, "Rarity", out.Rarity);
        Field(v, at, "QualityLevel", out.QualityLevel);
        Field(v, at, "Level", out.Level);
        Field(v, at, "TotalUpgradeCost", out.TotalUpgradeCost);
    }
    void Read(const Json& v, const Path& at, PlayerCosmeticData& out) {
        if (!Object(v, at)) return;
        Field(v, at, "Cosmetics", out.Cosmetics);
        Field(v, at, "HatEquiped", out.HatEquiped);
        Field(v, at, "ClothEquiped", out.ClothEquiped);
        Field(v, at, "UtensilEquiped", out.UtensilEquiped);
        Field(v, at, "BestHat", out.BestHat);
        Field(v, at, "BestCloth", out.BestCloth);
        Field(v, at, "BestUtensil", out.BestUtensil);
    }
    void Read(const Json& v, const Path& at, BuffRevenueData& out) {
        if (!Object(v, at)) return;
        Field(v, at, "BuffType", out.BuffType);
        Field(v, at, "EndTime", out.EndTime);
    }
    // Expects out to hold the fresh values already, as FromJson arranges. Nested records are read
    // over their fresh content, so a "CurrentStage" that lacks "Gold" keeps the fresh Gold while
    // its other keys are taken from the file.
    void Read(const Json& v, const Path& at, GameData& out) {
        if (!Object(v, at)) return;
        Field(v, at, "Diamond", out.Diamond);
        Field(v, at, "IronKey", out.IronKey);
        Field(v, at, "DiamondKey", out.DiamondKey);
        Field(v, at, "Merchandises", out.Merchandises);
        Field(v, at, "StageId", out.StageId);
        Field(v, at, "CurrentStage", out.CurrentStage);
        Field(v, at, "CosmeticData", out.CosmeticData);
        Field(v, at, "CosmeticIndex", out.CosmeticIndex);
        Field(v, at, "IsRemoveAds", out.IsRemoveAds);
        Field(v, at, "IsX2Revenue", out.IsX2Revenue);
        Field(v, at, "ProductBoughtIds", out.ProductBoughtIds);
        Field(v, at, "DiamondCosmeticBoxOpen", out.DiamondCosmeticBoxOpen);
        Field(v, at, "BuffRevenue", out.BuffRevenue);
        Field(v, at, "LastTime", out.LastTime);
        Field(v, at, "BankPigDiamond", out.BankPigDiamond);
        Field(v, at, "NextTimeOpenWoodenChest", out.NextTimeOpenWoodenChest);
        Field(v, at, "WoodenChestOpenCount", out.WoodenChestOpenCount);
        Field(v, at, "VibrationOn", out.VibrationOn);
        Field(v, at, "SoundOn", out.SoundOn);
        Field(v, at, "MusicOn", out.MusicOn);
        Field(v, at, "InstantGoldShowCount", out.InstantGoldShowCount);
        Field(v, at, "InstantGoldShowTime", out.InstantGoldShowTime);
        Field(v, at, "PromoteTime", out.PromoteTime);
        Field(v, at, "PromoteTimeCooldown", out.PromoteTimeCooldown);
        Field(v, at, "PromoteProduct", out.PromoteProduct);
        Field(v, at, "TutorialStep", out.TutorialStep);
        Field(v, at, "PlayLevelTime", out.PlayLevelTime);
        Field(v, at, "SetConsent", out.SetConsent);
        Field(v, at, "NumberNotation", out.NumberNotation);
        Field(v, at, "ReducedMotion", out.ReducedMotion);
    }

private:
    // nlohmann reads non-negative integers as unsigned; a number with a fraction or an exponent
    // is a float and is not accepted where the record holds an integer.
    static bool Integer(const Json& v, int64_t& out) {
        // Must come before the test below, because is_number_integer() is also true for unsigned
        // values. Such a value above the signed maximum, say 9223372036854775808, would otherwise
        // be converted to a negative number.
        if (v.is_number_unsigned()) {
            auto u = v.get<uint64_t>();
            if (u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return false;
            out = static_cast<int64_t>(u);
            return true;
        }
        // In parsed text only negative integers get this far, and they always fit int64_t: the
        // parser turns integers too large for 64 bits into floats, which fall through to false.
        if (v.is_number_integer()) {
            out = v.get<int64_t>();
            return true;
        }
        return false;
    }

    // The gate at the top of every record overload: it reports a wrong type once and tells the
    // caller to read no fields.
    bool Object(const Json& v, const Path& at) {
        if (failed_) return false;
        if (!v.is_object()) {
            Expected(at, "an object", v);
            return false;
        }
        return true;
    }

    // An absent key leaves the fresh value in place; an unknown key is never looked at.
    template <typename T>
    void Field(const Json& object, const Path& at, const char* key, T& out) {
        if (failed_) return;
        auto it = object.find(key);
        // Only a missing key counts as absent. A key whose value is null is found, handed to Read
        // and refused as the wrong type.
        if (it == object.end()) return;
        Read(*it, at.Child(key), out);
    }

    // Never reset, so one Reader serves one document.
    bool failed_ = false;
    std::string pointer_;
    std::string error_;
};

}  // namespace

// Goes through decimal text instead of widening the bits: 1.2f becomes "1.2" and then the double
// 1.2, which the JSON writer prints as 1.2. NaN and infinity are replaced first, since their text
// is not a number JSON could hold.
double FloatToJsonDouble(float value) {
    if (std::isnan(value)) return 0.0;
    if (std::isinf(value)) value = value > 0 ? FLT_MAX : -FLT_MAX;
    // fmt writes the shortest decimal text that reads back as this float.
    std::string text = fmt::format("{}", value);
    // Starts as the plain widening, so out holds a finite value before the text is parsed.
    double out = static_cast<double>(value);
    ParseDecimal(text, out);  // independent of the C locale's decimal point
    return out;
}

// The handler matters: nlohmann's default one throws on a string that is not valid UTF-8.
std::string ToJson(const GameData& data) { return Tree(data).dump(-1, ' ', false, OJson::error_handler_t::replace); }

// Three stages, each reached only if the one before succeeded: parsing, types, then ranges.
// result.data is set at the very end, so every early return leaves ok() false with the reason in
// error.
SaveReadResult FromJson(std::string_view text) {
    SaveReadResult result;
    Json root;
    try {
        root = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        // errorPointer stays empty here, as there is no tree yet to point into. Numbers too large
        // for a double also end up here, because the parser throws on them.
        result.error = "not valid JSON: " + JsonErrorText(e.what());
        return result;
    }
    // The fresh tree must exist before reading starts, as Reader leaves the members of absent keys
    // untouched.
    GameData data = GameData::Fresh();
    Reader reader;
    reader.Read(root, Path{}, data);
    // Checked before the ranges, because after a failure data is a mixture of values from the file
    // and fresh ones.
    if (reader.Failed()) {
        result.errorPointer = reader.Pointer();
        result.error = reader.Error();
        return result;
    }
    // Corrects data in place, so it has to run before data is moved into the result.
    SaveRangeCheck ranges = SaveRanges::Check(data);
    if (!ranges.refusal.empty()) {
        result.errorPointer = ranges.refusalPointer;
        result.error = ranges.refusal;
        return result;
    }
    result.clamped = std::move(ranges.clamped);
    result.data = std::move(data);
    return result;
}

}  // namespace paw::game
