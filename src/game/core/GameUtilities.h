// GameUtilities: the game's economy formulas (stars, prices, revenue, tips, offer chances, short
// gold text, cosmetic draws and better-item markers) and a few shared helpers.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Enums.h"
#include "game/core/GameSettings.h"
#include "game/core/data/CosmeticData.h"

namespace paw {
class Button;
class UiText;
}  // namespace paw

namespace paw::game {

struct ProductData;
struct CosmeticRarityRate;
struct CosmeticConfigData;
class SpriteDataAssets;
struct GameData;
struct PlayerCosmeticData;

class GameUtilities {
public:
    GameUtilities() = delete;

    // --- fixed tables ---
    /// Key: the product level minus 1 at which a star is gained; value: stars reached there.
    /// Ordered, so the lookups below walk the keys ascending.
    static inline const std::map<int, int> productStar{
        {9, 1}, {24, 2}, {49, 3}, {74, 4}, {99, 5}, {149, 6}, {249, 7},
    };
    /// The value of a merchandise boost the player has not bought.
    static inline const std::map<MerchandiseType, float> baseMerchandise{
        {MerchandiseType::IncreaseTipRate, 0.0f},      {MerchandiseType::IncreaseDiamondRewardRate, 0.0f},
        {MerchandiseType::IncreaseGoldBuffRate, 0.0f}, {MerchandiseType::IncreaseGoldOffline, 1.0f},
        {MerchandiseType::IncreaseTip, 1.0f},          {MerchandiseType::IncreaseOfflineTime, 1.0f},
        {MerchandiseType::IncreaseBuffTime, 1.0f},     {MerchandiseType::IncreaseCustomerSpeed, 0.8f},
        {MerchandiseType::IncreaseGoldReward, 1.0f},
    };
    /// The value of a cosmetic attribute before any ability: speeds and factors 1, rates and
    /// discounts 0.
    static inline const std::map<CosmeticAttribute, float> baseCosmetic{
        {CosmeticAttribute::MainCharacterMoveSpeed, 1.0f},  {CosmeticAttribute::MainCharacterProductionSpeed, 1.0f},
        {CosmeticAttribute::MainPerfectDishRate, 0.0f},     {CosmeticAttribute::MainInstaCompleteDishRate, 0.0f},
        {CosmeticAttribute::EmployeeMoveSpeed, 1.0f},       {CosmeticAttribute::EmployeeProductionSpeed, 1.0f},
        {CosmeticAttribute::EmployeePerfectDishRate, 0.0f}, {CosmeticAttribute::EmployeeCharge, 1.0f},
        {CosmeticAttribute::CasherMoveSpeed, 1.0f},         {CosmeticAttribute::CasherProductionSpeed, 1.0f},
        {CosmeticAttribute::CasherPerfectDishRate, 0.0f},   {CosmeticAttribute::CasherCharge, 1.0f},
        {CosmeticAttribute::ChefMoveSpeed, 1.0f},           {CosmeticAttribute::ChefProductionSpeed, 1.0f},
        {CosmeticAttribute::ChefPerfectDishRate, 0.0f},     {CosmeticAttribute::UpgradeShopDiscount, 0.0f},
        {CosmeticAttribute::UpgradeItemDiscount, 0.0f},     {CosmeticAttribute::RevenueFactor, 1.0f},
        {CosmeticAttribute::ExtremelyTipRate, 0.0f},
    };
    /// Suffixes of the short gold text by power of 1000: none, then a (thousands) to v.
    static inline const std::array<const char*, 23> goldText{
        "",  "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k",
        "l", "m", "n", "o", "p", "q", "r", "s", "t", "u", "v",
    };
    /// Countries whose players are asked for advertising consent.
    static inline const std::array<const char*, 25> countryCodeEU{
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU",
        "IE", "IT", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "ES", "SE",
    };
    /// Set while a guarded button press is being handled; it counts until the next frame.
    static inline bool buttonHandled = false;
    static inline uint64_t buttonHandledFrame = 0;

    /// The base tables by key; 0 for a value outside the enumeration.
    static float BaseMerchandiseValue(MerchandiseType type);
    static float BaseCosmeticValue(CosmeticAttribute attribute);

    // --- stars ---
    static bool IsProductLevelStar(int level);
    static int GetProductStar(int level);
    /// Levels gained inside the current star band; `needLevelOfStar` gets the band's size. Past
    /// the last star the band has no end, so `needLevelOfStar` is negative there.
    static int GetProductProgressInfo(int level, int& needLevelOfStar);

    // --- prices (the product's level has already been raised) ---
    static double CalcProductUpgrade(const ProductData& product);
    static double CalcProductCost(const ProductData& product);

    // --- gold ---
    /// The gold paid for `revenue` of base revenue: live buffs, cosmetic income, the permanent
    /// doubling, rounded up. Drops the expired buff records from the save tree on the way.
    static double CalcRevenue(double revenue);
    /// The gold of one tip coin for the product; 0 when no tip row covers its production time.
    static double CalcTips(const ProductData& product);
    /// Whether the unit just handed over leaves a tip coin; `guestCount` counts the units since
    /// the last tip, this one included.
    static bool CheckShowTip(int guestCount);
    /// Whether the instant offer is a diamond offer; `guestCount` counts the gold offers since
    /// the last diamond offer.
    static bool CheckShowInstantGem(int guestCount);
    /// Short gold text in the player's notation (GameSettings::Notation); `free` replaces a zero
    /// or negative amount when not empty.
    static std::string ConvertGold(double amount, const std::string& free = "");
    /// The same in a given notation. Amounts below 1000 are written alike in all three ("7",
    /// "999.99"). From 1000: letters "1.5a", "2b" (beyond the last suffix, 1000^23 and more,
    /// scientific "1.23e69"); scientific "1.23e4", three significant digits, trailing zeros
    /// dropped; engineering the same digits with an exponent in steps of three ("12.3e3",
    /// "123e3", "1e6").
    static std::string ConvertGold(double amount, GoldNotation notation, const std::string& free = "");

    // --- cosmetics ---
    /// A new item (not yet the player's) of a rarity drawn by the cumulative percent bounds.
    static std::optional<CosmeticData> RandomCosmeticByRate(const CosmeticRarityRate& rates);
    /// A new item of a uniformly drawn table row; none when the cosmetic table is empty.
    static std::optional<CosmeticData> RandomCosmeticByRarity(CosmeticRarity rarity);
    /// The player's items whose table row has the type, in collection order. The pointers go into
    /// the save tree and stay valid until its collection changes.
    static std::vector<CosmeticData*> FilterCosmeticSameType(CosmeticType type);
    /// Recomputes the better-item marker of a slot type. `item` is in/out: on entry the reference
    /// item (null: the worn item of the type, or none); on return the best item found, which is
    /// one of the player's items whenever it was replaced. True when it was replaced; the marker
    /// (BestHat, BestCloth, BestUtensil) then names it, else it is cleared.
    static bool GetBestCosmetic(CosmeticData*& item, CosmeticType type);

    // --- misc ---
    /// "{0}h{1}m{2}s" with two-digit fields (hours may grow wider); negatives read as 0.
    static std::string LeftTimeToString(int seconds);
    static AudioType GetBackgroundMusic(int stageId);
    /// Looks up the player's two-letter country code; the callback gets the empty text when it
    /// is not known. Answers at a later frame (inside the call only when no scene runs).
    static void GetCountry(std::function<void(std::string)> callback);
    /// The consent rule, the one place it is decided whether a player is asked: an answered
    /// consent (`setConsent` 0 or more) runs `goOn` at once; otherwise the country is looked up
    /// (the device's region when the lookup knows none) and a country of `countryCodeEU` runs
    /// `ask`, any other `goOn` (at a later frame, as GetCountry answers).
    static void SettleConsent(int setConsent, std::function<void()> ask, std::function<void()> goOn);

    /// What the player holds of a currency (the running stage's gold); 0 of one that is not held.
    static double Balance(const GameData& data, CurrencyType currency);
    /// The configured cosmetic kind `cosmeticId`, or null.
    static const CosmeticConfigData* CosmeticRow(int32_t cosmeticId);
    /// The worn item's id of a slot type; null for a value that is no slot.
    static int32_t* EquippedSlot(PlayerCosmeticData& cosmetics, CosmeticType type);
    /// A merchandise value from its manager, or the base value while there is none.
    static float MerchandiseValue(MerchandiseType type);
    /// The picture catalogue of the loaded tables, or null before they are loaded.
    static const SpriteDataAssets* Pictures();
    /// A cosmetic attribute from its manager, or the base value while there is none.
    static float CosmeticAttributeValue(CosmeticAttribute attribute);

    // --- widgets ---
    /// `callback` behind the click guard: at most one guarded press is handled per frame across
    /// the whole interface (a second one in the same frame is dropped); each plays the button
    /// sound first.
    static std::function<void()> Guarded(std::function<void()> callback);
    /// Replaces every listener of the button with the guarded callback. The name is for logs.
    static void AddListener(Button& button, std::function<void()> callback, const std::string& name = {});
    /// Sets the text; a text that neither wraps nor shrinks takes the width of what it shows.
    static void SetText(UiText& widget, const std::string& text);
    /// Sets rich text and sizes the widget to it.
    static void SetTMPText(UiText& widget, const std::string& text);

private:
    static float ProductCostFactor(ProductType type);
    static float ProductionTimeFactor(ProductType type);
};

}  // namespace paw::game
