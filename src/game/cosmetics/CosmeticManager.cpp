// The worn items' effects: the recomputation, one item's contribution and the lookups.
#include "game/cosmetics/CosmeticManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/GameData.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

namespace {

using Att = CosmeticAttribute;

/// What one ability raises, in order, and which walking speeds it changes.
struct AbilityEffect {
    // Each attribute listed gets the ability's full value, not a share of it. The order decides
    // the order in which new entries join the attribute table.
    std::vector<Att> attributes;
    // The four flags only choose whose speed the stage refreshes; the values change through the
    // attributes alone. EffectOf fills them by position, so reordering these fields would silently
    // change who is refreshed.
    bool mainCharacter = false;
    bool employee = false;
    bool casher = false;
    bool chef = false;
};

AbilityEffect EffectOf(CosmeticAbilities ability) {
    switch (ability) {
        case CosmeticAbilities::IncreaseMainProductionSpeed:
            return {{Att::MainCharacterProductionSpeed}};
        case CosmeticAbilities::IncreaseCasherProductionSpeed:
            return {{Att::EmployeeProductionSpeed, Att::CasherProductionSpeed}};
        case CosmeticAbilities::IncreaseEmployeeMoveSpeed:
            // Covers all four kinds of character, the main one included, so all four flags are
            // set.
            return {{Att::MainCharacterMoveSpeed, Att::EmployeeMoveSpeed, Att::CasherMoveSpeed, Att::ChefMoveSpeed},
                    true,
                    true,
                    true,
                    true};
        case CosmeticAbilities::IncreaseRevenue:
            return {{Att::RevenueFactor}};
        case CosmeticAbilities::IncreaseMainMoveSpeed:
            return {{Att::MainCharacterMoveSpeed}, true};
        case CosmeticAbilities::ReduceShopUpgrade:
            return {{Att::UpgradeShopDiscount}};
        case CosmeticAbilities::ReduceItemUpgrade:
            return {{Att::UpgradeItemDiscount}};
        case CosmeticAbilities::IncreaseChefMoveSpeed:
            return {{Att::ChefMoveSpeed}, false, false, false, true};
        case CosmeticAbilities::IncreaseEmployeeProductionSpeed:
            return {{Att::MainCharacterProductionSpeed, Att::EmployeeProductionSpeed, Att::ChefProductionSpeed,
                     Att::CasherProductionSpeed}};
        case CosmeticAbilities::IncreaseMainPerfectDishRate:
            return {{Att::MainPerfectDishRate}};
        case CosmeticAbilities::IncreaseChefProductionSpeed:
            return {{Att::ChefProductionSpeed}};
        case CosmeticAbilities::IncreaseEmployeePerfectDishRate:
            return {{Att::MainPerfectDishRate, Att::EmployeePerfectDishRate, Att::CasherPerfectDishRate,
                     Att::ChefPerfectDishRate}};
        case CosmeticAbilities::IncreaseMainInstaCompleteDishRate:
            return {{Att::MainInstaCompleteDishRate}};
        case CosmeticAbilities::IncreaseExtremelyGenerousTipRate:
            return {{Att::ExtremelyTipRate}};
        case CosmeticAbilities::IncreaseCasherMoveSpeed:
            // By position: not the main character, but the employee and the casher; the chef keeps
            // the default false.
            return {{Att::EmployeeMoveSpeed, Att::CasherMoveSpeed}, false, true, true};
        case CosmeticAbilities::IncreaseCasherCharge:
            return {{Att::EmployeeCharge, Att::CasherCharge}};
    }
    // A value outside the cases above raises no attribute and refreshes nobody, though the item's
    // ability still enters the summary.
    return {{}};
}

/// The abilities an item of `rarity` has, lowest tier first; none below Rare.
std::vector<const CosmeticAbilityConfigData*> AbilitiesOfTier(const CosmeticConfigData& row, CosmeticRarity rarity) {
    // Must stay in the order of the rarity steps from Rare upwards, because the count below takes
    // a prefix of this array.
    const CosmeticAbilityConfigData* tiers[] = {&row.rare_ability, &row.epic_ability, &row.legendary_ability,
                                                &row.mystic_ability};
    // Rare gives 1 and the next step up gives 2. A rarity below Rare gives 0 or less and is
    // clamped to 0; the upper bound keeps the range within the four pointers.
    int count = std::clamp(static_cast<int>(rarity) - static_cast<int>(CosmeticRarity::Rare) + 1, 0, 4);
    return {tiers, tiers + count};
}

const CosmeticConfigDataList* CosmeticTable() {
    LocalDataManager* tables = LocalDataManager::Instance();
    return tables ? tables->CosmeticConfig() : nullptr;
}

}  // namespace

void CosmeticManager::LoadCosmeticAttributes() {
    // Emptied before the first early return, so a rebuild starts from nothing and a missing game
    // manager leaves no old bonuses behind.
    attributes.clear();
    totalIncome = 0.0f;
    cosmeticAbilities.clear();
    GameManager* gm = GameManager::Existing();
    if (!gm) return;
    PlayerCosmeticData& cosmetics = gm->gameData().CosmeticData;
    // Pointers to the slots, so that a stale one can be emptied in the save itself. The order also
    // matters: the first item to raise an attribute supplies its rarity and description.
    for (int32_t* slot : {&cosmetics.HatEquiped, &cosmetics.ClothEquiped, &cosmetics.UtensilEquiped}) {
        if (*slot == 0) continue;
        const CosmeticData* item = cosmetics.Find(*slot);
        if (!item) {
            *slot = 0;
            continue;
        }
        GetCosmeticAttributes(*item);
    }
}

// Only adds to the running totals, so it must run once per worn item after they have been cleared.
// Level 1 earns the base value alone: with a base of 0.10 and 0.02 per level, an item at level 3
// adds 0.10 + 0.02 × 2 = 0.14.
void CosmeticManager::GetCosmeticAttributes(const CosmeticData& data) {
    const CosmeticConfigDataList* table = CosmeticTable();
    if (!table) return;
    auto row = std::find_if(table->dataList.begin(), table->dataList.end(),
                            [&](const CosmeticConfigData& kind) { return kind.id == data.CosmeticId; });
    // An unknown kind gives neither income nor abilities, unlike a missing income row, which costs
    // only the income.
    if (row == table->dataList.end()) return;

    // The tables are checked to hold every rarity and quality an item can reach; an item beyond
    // them earns no income, keeps its abilities and says so in the log.
    if (const CosmeticIncomeQuality* quality = IncomeQuality(data.Rarity, data.QualityLevel))
        totalIncome += quality->base_value + quality->levelup_value * static_cast<float>(data.Level - 1);
    else
        Log::Error(fmt::format("Cosmetic item {} (kind {}): no income row for {} quality {}; it earns nothing", data.Id,
                               data.CosmeticId, EnumName(data.Rarity), data.QualityLevel));

    for (const CosmeticAbilityConfigData* ability : AbilitiesOfTier(*row, data.Rarity)) {
        std::string name(EnumName(ability->ability));
        // The same ability on several items is summed into one record; only the value grows, and
        // the other fields stay those of the first.
        if (auto known = cosmeticAbilities.find(name); known != cosmeticAbilities.end())
            known->second.value += ability->value;
        else
            cosmeticAbilities.emplace(name, *ability);

        AbilityEffect effect = EffectOf(ability->ability);
        // The table is updated before the stage is told, so that a speed read during the refresh
        // includes this ability.
        for (CosmeticAttribute att : effect.attributes) UpdateAttribute(att, *ability);
        // Abilities that change no walking speed skip the stage, and with no current stage the
        // table alone is updated.
        if (effect.mainCharacter || effect.employee || effect.casher || effect.chef)
            if (StageController* stage = StageManager::Current())
                stage->RefreshCharacterSpeed(false, effect.mainCharacter, effect.employee, effect.casher, effect.chef);
    }
}

void CosmeticManager::UpdateAttribute(CosmeticAttribute att, const CosmeticAbilityConfigData& ability) {
    // Keeps at most one entry per attribute, which lets the lookup stop at its first match.
    for (CosmeticAttributeData& entry : attributes) {
        if (entry.attribute != att) continue;
        entry.value += ability.value;
        return;
    }
    // The base value goes in once, when the entry is made. With a base of 1.0, abilities of 0.1
    // and 0.2 give 1.1 and then 1.3.
    attributes.push_back(
        {att, ability.rarity, ability.description, GameUtilities::BaseCosmeticValue(att) + ability.value});
}

const CosmeticIncomeQuality* CosmeticManager::IncomeQuality(CosmeticRarity rarity, int32_t qualityLevel) {
    const CosmeticConfigDataList* table = CosmeticTable();
    // Negative levels are turned away here, before the cast to an unsigned index.
    if (!table || qualityLevel < 0) return nullptr;
    for (const CosmeticIncomesConfigData& incomes : table->incomes) {
        if (incomes.rarity != rarity) continue;
        const auto index = static_cast<size_t>(qualityLevel);
        // The quality level is a zero-based index: with three qualities, 0 to 2 are found and 3
        // gives null. The first entry of the rarity decides, and later ones are not tried.
        return index < incomes.qualities.size() ? &incomes.qualities[index] : nullptr;
    }
    return nullptr;
}

float CosmeticManager::GetCosmeticAttribute(CosmeticAttribute att) const {
    for (const CosmeticAttributeData& entry : attributes)
        if (entry.attribute == att) return entry.value;
    // The same base that a new entry starts from, so callers need not know whether a worn item
    // raises the attribute.
    return GameUtilities::BaseCosmeticValue(att);
}

}  // namespace paw::game
