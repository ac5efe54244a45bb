// Reading the picture catalogue and answering its lookups.
#include "game/core/SpriteDataAssets.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/core/Content.h"
#include "game/core/EnumNames.h"

namespace paw::game {

namespace {

using nlohmann::json;

/// A fault at a JSON pointer of the catalogue.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the picture catalogue from JSON into typed rows and answers sprite lookups on them. The
// small readers below all fetch their value through Need and throw a Fault that carries the JSON
// pointer of the bad spot, such as "/productSprites/2". Parse builds the whole catalogue from them
// and turns the first Fault into an error line, so a caller gets a complete catalogue or none.
// Lookups then scan the rows and answer with an empty name, or white for a colour, when nothing
// matches.
const json& Need(const json& row, const char* key, const std::string& at) {
    if (!row.is_object() || !row.contains(key)) throw Fault(at + ": \"" + key + "\" is missing");
    return row.at(key);
}
std::string Text(const json& row, const char* key, const std::string& at) {
    const json& v = Need(row, key, at);
    if (!v.is_string()) throw Fault(at + "/" + key + ": expected a sprite name");
    return v.get<std::string>();
}
// A number written with a fraction, even 3.0, is stored by the JSON library as floating point and
// is refused here.
int Int(const json& row, const char* key, const std::string& at) {
    const json& v = Need(row, key, at);
    if (!v.is_number_integer()) throw Fault(at + "/" + key + ": expected a whole number");
    return v.get<int>();
}
// An empty list is accepted and gives no names; a single entry that is not text fails the whole
// list.
std::vector<std::string> Texts(const json& row, const char* key, const std::string& at) {
    const json& v = Need(row, key, at);
    if (!v.is_array()) throw Fault(at + "/" + key + ": expected a list of sprite names");
    std::vector<std::string> out;
    for (const json& s : v) {
        if (!s.is_string()) throw Fault(at + "/" + key + ": expected a list of sprite names");
        out.push_back(s.get<std::string>());
    }
    return out;
}
// The text must be a name ParseEnum knows for E. The message quotes the rejected name after its
// pointer, as in "/rewardIcons/0/type".
template <typename E>
E Member(const json& row, const char* key, const std::string& at) {
    const std::string name = Text(row, key, at);
    auto value = ParseEnum<E>(name);
    if (!value) throw Fault(at + "/" + key + ": \"" + name + "\" is not a member");
    return *value;
}
// A list that is absent gives no rows, while one that is present but not an array, null included,
// is a fault. Each row's pointer is built from its index, so the third entry of "stageIcons" is
// reported under "/stageIcons/2".
template <typename Row, typename Make>
std::vector<Row> Rows(const json& root, const char* list, Make make) {
    std::vector<Row> out;
    if (!root.contains(list)) return out;
    const json& rows = root.at(list);
    if (!rows.is_array()) throw Fault(std::string("/") + list + ": expected a list");
    for (size_t i = 0; i < rows.size(); ++i)
        out.push_back(make(rows[i], "/" + std::string(list) + "/" + std::to_string(i)));
    return out;
}
// As with Rows, an absent key means an empty result. The sprite names are keyed by the property
// names of the object.
std::map<std::string, std::string> Names(const json& root, const char* key) {
    std::map<std::string, std::string> out;
    if (!root.contains(key)) return out;
    const json& v = root.at(key);
    if (!v.is_object()) throw Fault(std::string("/") + key + ": expected an object of sprite names");
    for (auto& [name, sprite] : v.items()) {
        if (!sprite.is_string()) throw Fault(std::string("/") + key + "/" + name + ": expected a sprite name");
        out[name] = sprite.get<std::string>();
    }
    return out;
}
// "#FF8000" drops its "#" and is read in base 16 as 16744448, which goes to Color::Hex. The length
// check comes first, so short forms such as "#F80" are refused.
Color HexColor(const std::string& text, const std::string& at) {
    if (text.size() != 7 || text[0] != '#') throw Fault(at + ": expected a colour \"#RRGGBB\"");
    try {
        return Color::Hex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
    } catch (const std::exception&) {
        // std::stoul throws its own exception types when it finds no number to read. They are
        // turned into a Fault because Parse catches nothing else at that stage, and anything else
        // would leave it as an exception.
        throw Fault(at + ": expected a colour \"#RRGGBB\"");
    }
}

// The scan stops at the first match, so of two rows with the same key the earlier one wins. The
// pointer leads into the list itself and holds as long as that list is not changed.
template <typename List, typename Pred>
auto FirstRow(const List& list, Pred pred) -> const typename List::value_type* {
    for (const auto& row : list)
        if (pred(row)) return &row;
    return nullptr;
}
// For a list of three names, 0 to 2 give a name, while 3 or -1 give the empty text. The sign is
// tested before the cast to size_t, which would turn -1 into a huge index.
std::string At(const std::vector<std::string>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : std::string();
}

}  // namespace

std::optional<SpriteDataAssets> SpriteDataAssets::Parse(const std::string& text, const std::string& where,
                                                        std::string& error) {
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        error = where + ": " + e.what();
        return std::nullopt;
    }
    // The library's contains() answers false for anything but an object, so without this check a
    // file holding just [] would pass as an empty catalogue.
    if (!root.is_object()) {
        error = where + ": expected an object of lists";
        return std::nullopt;
    }
    try {
        // The rows are collected in a local object, so a Fault halfway through discards everything
        // read so far.
        SpriteDataAssets a;
        a.productSprites = Rows<ProductRow>(root, "productSprites", [](const json& r, const std::string& at) {
            // Values in a braced list are evaluated from left to right, so when both fields are
            // bad the product type is the one reported.
            return ProductRow{Member<ProductType>(r, "productType", at), Text(r, "productSprite", at)};
        });
        a.merchandiseSprites =
            Rows<MerchandiseRow>(root, "merchandiseSprites", [](const json& r, const std::string& at) {
                return MerchandiseRow{Member<MerchandiseType>(r, "merchandiseType", at),
                                      Texts(r, "merchandiseTypeSprites", at)};
            });
        a.cosmeticSprites = Rows<CosmeticRow>(root, "cosmeticSprites", [](const json& r, const std::string& at) {
            return CosmeticRow{Int(r, "cosmeticId", at), Text(r, "cosmeticSprite", at)};
        });
        a.cosmeticTypeSprites =
            Rows<CosmeticTypeRow>(root, "cosmeticTypeSprites", [](const json& r, const std::string& at) {
                return CosmeticTypeRow{Member<CosmeticType>(r, "cosmeticType", at), Texts(r, "cosmeticTypeSprite", at)};
            });
        a.cosmeticRaritySprites =
            Rows<RarityRow>(root, "cosmeticRaritySprites", [](const json& r, const std::string& at) {
                // Text reports a colour that is missing or not text; HexColor gets the longer
                // pointer because it sees just the string and could not name the field itself.
                return RarityRow{Member<CosmeticRarity>(r, "rarity", at), Texts(r, "cosmeticRaritySprites", at),
                                 HexColor(Text(r, "cosmeticRarityColor", at), at + "/cosmeticRarityColor")};
            });
        a.cosmeticQualitySprites =
            Rows<QualityRow>(root, "cosmeticQualitySprites", [](const json& r, const std::string& at) {
                return QualityRow{Int(r, "qualityLevel", at), Text(r, "qualitySprite", at)};
            });
        a.upgradeSprites = Rows<UpgradeRow>(root, "upgradeSprites", [](const json& r, const std::string& at) {
            return UpgradeRow{Member<ShopUpgradeType>(r, "type", at), Text(r, "sprite", at)};
        });
        a.stageIcons = Rows<StageIconRow>(root, "stageIcons", [](const json& r, const std::string& at) {
            return StageIconRow{Int(r, "stageId", at), Text(r, "onSprite", at), Text(r, "offSprite", at)};
        });
        a.rewardIcons = Rows<RewardRow>(root, "rewardIcons", [](const json& r, const std::string& at) {
            return RewardRow{Member<RewardType>(r, "type", at), Text(r, "sprite", at)};
        });
        a.currencySprites = Names(root, "currencySprites");
        a.propSprites = Names(root, "propSprites");
        return a;
    } catch (const Fault& f) {
        error = where + ": " + f.what();
        return std::nullopt;
    }
}

std::optional<SpriteDataAssets> SpriteDataAssets::Load(const std::string& path, std::string& error) {
    auto file = Content::Resolve(path);
    if (!file) {
        error = path + " is in no content folder";
        return std::nullopt;
    }
    // The stream is not tested after opening. A file that cannot be read leaves the text empty,
    // which is not valid JSON, so Parse reports it as a parse error under this path.
    std::ifstream in(*file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

// An empty result is how this and the other sprite lookups say "no picture", so callers have to
// test for it.
std::string SpriteDataAssets::GetProductSprite(ProductType type) const {
    auto* row = FirstRow(productSprites, [type](const ProductRow& r) { return r.productType == type; });
    return row ? row->productSprite : std::string();
}
// Two misses look the same to the caller: no row for the type, and an index outside that row's
// list.
std::string SpriteDataAssets::GetMerchandiseSprite(MerchandiseType type, int index) const {
    auto* row = FirstRow(merchandiseSprites, [type](const MerchandiseRow& r) { return r.merchandiseType == type; });
    return row ? At(row->merchandiseTypeSprites, index) : std::string();
}
std::string SpriteDataAssets::GetCosmeticSprite(int id) const {
    auto* row = FirstRow(cosmeticSprites, [id](const CosmeticRow& r) { return r.cosmeticId == id; });
    return row ? row->cosmeticSprite : std::string();
}
std::string SpriteDataAssets::GetCosmeticTypeSprite(CosmeticType type, int index) const {
    auto* row = FirstRow(cosmeticTypeSprites, [type](const CosmeticTypeRow& r) { return r.cosmeticType == type; });
    return row ? At(row->cosmeticTypeSprite, index) : std::string();
}
std::string SpriteDataAssets::GetCosmeticRaritySprite(CosmeticRarity rarity, int index) const {
    auto* row = FirstRow(cosmeticRaritySprites, [rarity](const RarityRow& r) { return r.rarity == rarity; });
    return row ? At(row->cosmeticRaritySprites, index) : std::string();
}
// A colour has no empty value to return, so an unlisted rarity cannot be told apart from one
// listed as white.
Color SpriteDataAssets::GetCosmeticRarityColor(CosmeticRarity rarity) const {
    auto* row = FirstRow(cosmeticRaritySprites, [rarity](const RarityRow& r) { return r.rarity == rarity; });
    return row ? row->cosmeticRarityColor : Color::White();
}
std::string SpriteDataAssets::GetCosmeticQualitySprite(int qualityLevel) const {
    auto* row = FirstRow(cosmeticQualitySprites,
                         [qualityLevel](const QualityRow& r) { return r.qualityLevel == qualityLevel; });
    return row ? row->qualitySprite : std::string();
}
std::string SpriteDataAssets::GetUpgradeSpriteByType(ShopUpgradeType type) const {
    auto* row = FirstRow(upgradeSprites, [type](const UpgradeRow& r) { return r.type == type; });
    return row ? row->sprite : std::string();
}
// One row holds both pictures of a stage, and isOff picks between them after the row is found.
std::string SpriteDataAssets::GetStageIconById(int stageId, bool isOff) const {
    auto* row = FirstRow(stageIcons, [stageId](const StageIconRow& r) { return r.stageId == stageId; });
    return row ? (isOff ? row->offSprite : row->onSprite) : std::string();
}
std::string SpriteDataAssets::GetRewardSprite(RewardType type) const {
    auto* row = FirstRow(rewardIcons, [type](const RewardRow& r) { return r.type == type; });
    return row ? row->sprite : std::string();
}
// The name must match the JSON key exactly, letter case included. find() is used because
// operator[] would insert missing names and cannot be called on a const map.
std::string SpriteDataAssets::GetCurrencySprite(const std::string& name) const {
    auto it = currencySprites.find(name);
    return it == currencySprites.end() ? std::string() : it->second;
}
std::string SpriteDataAssets::GetPropSprite(const std::string& name) const {
    auto it = propSprites.find(name);
    return it == propSprites.end() ? std::string() : it->second;
}

// The set remembers what was already added while the vector keeps the order of first appearance:
// "a", "b", "a" gives "a", "b". A new sprite list in the catalogue needs its own loop here, or its
// pictures will be absent from the result.
std::vector<std::string> SpriteDataAssets::AllSprites() const {
    std::vector<std::string> out;
    std::set<std::string> seen;
    auto add = [&](const std::string& s) {
        // Empty names are dropped before they reach the set; insert().second is true just for a
        // name not seen before.
        if (!s.empty() && seen.insert(s).second) out.push_back(s);
    };
    for (const auto& r : productSprites) add(r.productSprite);
    for (const auto& r : merchandiseSprites)
        for (const auto& s : r.merchandiseTypeSprites) add(s);
    for (const auto& r : cosmeticSprites) add(r.cosmeticSprite);
    for (const auto& r : cosmeticTypeSprites)
        for (const auto& s : r.cosmeticTypeSprite) add(s);
    for (const auto& r : cosmeticRaritySprites)
        for (const auto& s : r.cosmeticRaritySprites) add(s);
    for (const auto& r : cosmeticQualitySprites) add(r.qualitySprite);
    for (const auto& r : upgradeSprites) add(r.sprite);
    for (const auto& r : stageIcons) {
        add(r.onSprite);
        add(r.offSprite);
    }
    for (const auto& r : rewardIcons) add(r.sprite);
    // The two maps are walked in key order, not in the order of the file.
    for (const auto& [name, s] : currencySprites) add(s);
    for (const auto& [name, s] : propSprites) add(s);
    return out;
}

}  // namespace paw::game
