// SpriteDataAssets: the picture catalogue — which sprite shows a product, a boost, a cosmetic and
// its type, rarity and quality, a shop upgrade, a stage on the map and a reward. Read from
// "Configs/sprite_data_assets.json"; each list is searched for the first row with the key, and a
// key without a row (or a row with an empty picture) has no picture.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/core/Enums.h"

namespace paw::game {

class SpriteDataAssets {
public:
    static constexpr const char* PATH = "Configs/sprite_data_assets.json";

    struct ProductRow {
        ProductType productType = ProductType::None;
        std::string productSprite;
    };
    struct MerchandiseRow {
        MerchandiseType merchandiseType = MerchandiseType::IncreaseTipRate;
        std::vector<std::string> merchandiseTypeSprites;
    };
    struct CosmeticRow {
        int cosmeticId = 0;
        std::string cosmeticSprite;
    };
    struct CosmeticTypeRow {
        CosmeticType cosmeticType = CosmeticType::Hat;
        std::vector<std::string> cosmeticTypeSprite;
    };
    struct RarityRow {
        CosmeticRarity rarity = CosmeticRarity::Common;
        std::vector<std::string> cosmeticRaritySprites;
        Color cosmeticRarityColor = Color::White();
    };
    struct QualityRow {
        int qualityLevel = 0;
        std::string qualitySprite;
    };
    struct UpgradeRow {
        ShopUpgradeType type = ShopUpgradeType::AddCustomer;
        std::string sprite;
    };
    struct StageIconRow {
        int stageId = 0;
        std::string onSprite;
        std::string offSprite;
    };
    struct RewardRow {
        RewardType type = RewardType::Diamond;
        std::string sprite;
    };

    std::vector<ProductRow> productSprites;
    std::vector<MerchandiseRow> merchandiseSprites;
    std::vector<CosmeticRow> cosmeticSprites;
    std::vector<CosmeticTypeRow> cosmeticTypeSprites;
    std::vector<RarityRow> cosmeticRaritySprites;
    std::vector<QualityRow> cosmeticQualitySprites;
    std::vector<UpgradeRow> upgradeSprites;
    std::vector<StageIconRow> stageIcons;
    std::vector<RewardRow> rewardIcons;
    /// Currencies and keys by name ("Gold", "Diamond", "IronKey", "DiamondKey").
    std::map<std::string, std::string> currencySprites;
    /// The shop's props by name ("coin", "addbox", "smoke", ...).
    std::map<std::string, std::string> propSprites;

    // --- lookups: "" when there is no row or no picture ---
    std::string GetProductSprite(ProductType type) const;
    std::string GetMerchandiseSprite(MerchandiseType type, int index) const;
    std::string GetCosmeticSprite(int id) const;
    std::string GetCosmeticTypeSprite(CosmeticType type, int index) const;
    std::string GetCosmeticRaritySprite(CosmeticRarity rarity, int index) const;
    /// White when the rarity has no row.
    Color GetCosmeticRarityColor(CosmeticRarity rarity) const;
    std::string GetCosmeticQualitySprite(int qualityLevel) const;
    std::string GetUpgradeSpriteByType(ShopUpgradeType type) const;
    std::string GetStageIconById(int stageId, bool isOff) const;
    std::string GetRewardSprite(RewardType type) const;
    std::string GetCurrencySprite(const std::string& name) const;
    std::string GetPropSprite(const std::string& name) const;

    /// Every picture the catalogue names, each once, in catalogue order.
    std::vector<std::string> AllSprites() const;

    /// The catalogue in `path` (content-relative); none with `error` naming the fault.
    static std::optional<SpriteDataAssets> Load(const std::string& path, std::string& error);
    /// The same from JSON text; `where` names it in errors.
    static std::optional<SpriteDataAssets> Parse(const std::string& text, const std::string& where, std::string& error);
};

}  // namespace paw::game
