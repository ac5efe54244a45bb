// The changes to the player's collection: wearing and taking off, levelling, resetting, merging,
// and the badge that follows the better-item markers.
#include <algorithm>
#include <string>

#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/data/GameData.h"
#include "game/cosmetics/CosmeticManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/ui/UIManager.h"

namespace paw::game {

namespace {}  // namespace

// Changes the cosmetic collection held in the shared game data: which item fills a slot, how far
// an item is levelled, and which items are merged into a better one. Levelling, resetting and
// merging find the stored item by Id and work on that, not on the caller's description of it.
// TotalUpgradeCost links the three: levelling adds to it, while resetting and merging pay it out.
// LoadCosmeticAttributes runs after the collection has been updated, so that it works from the new
// state.
void CosmeticManager::CosmeticHandle(const CosmeticData& data, bool equip) {
    GameManager* gm = GameManager::Existing();
    const CosmeticConfigData* kind = GameUtilities::CosmeticRow(data.CosmeticId);
    if (!gm || !kind) return;
    // A slot holds the Id of the owned item, not its CosmeticId, and 0 means nothing is worn. A
    // kind without a slot changes nothing here.
    if (int32_t* slot = GameUtilities::EquippedSlot(gm->gameData().CosmeticData, kind->type))
        *slot = equip ? data.Id : 0;
    LoadCosmeticAttributes();
    gm->SaveGameData();
}

bool CosmeticManager::LevelUpCosmetic(const CosmeticData& data) {
    GameManager* gm = GameManager::Existing();
    if (!gm) return false;
    CosmeticData* item = gm->gameData().CosmeticData.Find(data.Id);
    if (!item) return false;
    // The limit and price come from the stored rarity and quality, so an outdated copy in the
    // caller's hands cannot pick the wrong row.
    const CosmeticIncomeQuality* quality = IncomeQuality(item->Rarity, item->QualityLevel);
    if (!quality || item->Level >= quality->max_level) return false;
    // The price grows with the current level: with a levelup_cost of 50, going from level 3 to 4
    // costs 150, and the whole climb from 1 to 4 costs 50 + 100 + 150 = 300.
    const int32_t cost = item->Level * quality->levelup_cost;
    // The balance checked is the one the row's currency spends.
    if (GameUtilities::Balance(gm->GameDataTree(), quality->levelup_costtype) < cost) return false;
    gm->AddPlayerCurrency(quality->levelup_costtype, -cost);
    if (AnalyticsManager* analytics = AnalyticsManager::Existing())
        analytics->ResourceSpend(EnumName(quality->levelup_costtype), cost, std::to_string(item->CosmeticId));
    item->Level += 1;
    // This running total is what a later reset or merge pays out, so it must grow by exactly the
    // amount charged above.
    item->TotalUpgradeCost += cost;
    gm->SaveGameData();
    LoadCosmeticAttributes();
    return true;
}

bool CosmeticManager::ResetCosmetic(const CosmeticData& data) {
    GameManager* gm = GameManager::Existing();
    if (!gm) return false;
    CosmeticData* item = gm->gameData().CosmeticData.Find(data.Id);
    // An item below level 2 is refused, which also makes a second reset in a row do nothing.
    if (!item || item->Level < 2) return false;
    gm->AddPlayerCurrency(CurrencyType::Diamond, item->TotalUpgradeCost);
    gm->services().LogEarn("Diamond", item->TotalUpgradeCost, "Reset Cosmetic" + std::to_string(item->CosmeticId));
    item->Level = 1;
    // Cleared only after the payout and its log entry have read it; leaving it set would pay the
    // same total again after the next level-up.
    item->TotalUpgradeCost = 0;
    LoadCosmeticAttributes();
    return true;
}

// Works out the next step without touching the collection. Common, Uncommon, Rare and Epic follow
// one another directly; Epic then passes through quality 0, 1, 2 and Legendary through 0, 1, 2, 3
// before the rarity changes. An Epic of quality 2 therefore becomes a Legendary of quality 0.
// Mystic is the top and comes back on the same step.
CosmeticData CosmeticManager::GetMergeCosmetic(const CosmeticData& mainData) {
    using R = CosmeticRarity;
    CosmeticData result(mainData.CosmeticId, mainData.Rarity, mainData.QualityLevel);
    // The merged item keeps the main item's Id, so a slot that wears the main item still points at
    // a valid entry afterwards.
    result.Id = mainData.Id;
    switch (mainData.Rarity) {
        case R::Common:
            result.Rarity = R::Uncommon;
            break;
        case R::Uncommon:
            result.Rarity = R::Rare;
            break;
        case R::Rare:
            result.Rarity = R::Epic;
            break;
        case R::Epic:
            if (mainData.QualityLevel >= 2) {
                result.Rarity = R::Legendary;
                result.QualityLevel = 0;
            } else {
                result.QualityLevel += 1;
            }
            break;
        case R::Legendary:
            if (mainData.QualityLevel >= 3) {
                result.Rarity = R::Mystic;
                result.QualityLevel = 0;
            } else {
                result.QualityLevel += 1;
            }
            break;
        case R::Mystic:
            break;
    }
    return result;
}

void CosmeticManager::MergeCosmetic(const CosmeticData& mainData, const CosmeticData& foodData1,
                                    const CosmeticData& foodData2) {
    GameManager* gm = GameManager::Existing();
    if (!gm) return;
    PlayerCosmeticData& cosmetics = gm->gameData().CosmeticData;
    // Three different items, each owned as it is described: a main item given again as food, or
    // one food item given twice, would take one item's place twice.
    const int32_t mainId = mainData.Id, food1Id = foodData1.Id, food2Id = foodData2.Id;
    if (mainId == food1Id || mainId == food2Id || food1Id == food2Id) return;
    const CosmeticData* main = cosmetics.Find(mainId);
    const CosmeticData* food1 = cosmetics.Find(food1Id);
    const CosmeticData* food2 = cosmetics.Find(food2Id);
    if (!main || !food1 || !food2) return;
    // Mystic is refused here because GetMergeCosmetic has no higher step for it, and the two food
    // items would be lost for nothing.
    if (!main->SameStep(*food1) || !main->SameStep(*food2) || main->Rarity == CosmeticRarity::Mystic) return;

    const int32_t refund = main->TotalUpgradeCost + food1->TotalUpgradeCost + food2->TotalUpgradeCost;
    gm->AddPlayerCurrency(CurrencyType::Diamond, refund);
    gm->services().LogEarn("Diamond", refund, "Merge Cosmetic");
    // Taken by value before anything is erased, because main, food1 and food2 point into the
    // collection and may not survive the removal.
    const CosmeticData result = GetMergeCosmetic(*main);

    // Food items are taken off before they are removed, so no slot is left naming an Id that is no
    // longer owned.
    for (int32_t* slot : {&cosmetics.HatEquiped, &cosmetics.ClothEquiped, &cosmetics.UtensilEquiped})
        if (*slot == food1Id || *slot == food2Id) *slot = 0;
    std::erase_if(cosmetics.Cosmetics,
                  [&](const CosmeticData& owned) { return owned.Id == food1Id || owned.Id == food2Id; });
    // Looked up again rather than through the earlier pointer, since the removal may have moved
    // the item.
    if (CosmeticData* merged = cosmetics.Find(mainId)) *merged = result;
    gm->SaveGameData();
    LoadCosmeticAttributes();
}

void CosmeticManager::RefreshCosmeticNoti() {
    onNotificationChanged.Emit();
    if (UIManager* ui = UIManager::Existing()) ui->RefreshCosmeticNoti();
}

}  // namespace paw::game
