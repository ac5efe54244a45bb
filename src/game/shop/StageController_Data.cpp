// The stage's products and open production places, the replay of bought shop upgrades, and the
// refresh of what depends on gold.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/config/StageUpgradeConfigData.h"
#include "game/shop/StageController.h"
#include "game/ui/ProductCanvas.h"

namespace paw::game {

namespace {

// Fills a stage with its products and applies the upgrades bought for it. LoadStageData matches
// the player's products to labels and table places and opens as many places as the stars allow.
// LoadStageUpgradeAttributes resets the product factors and then feeds each recorded upgrade id
// through ApplyUpgrade, which changes the roster, the product figures or the customer slots. Both
// read the current stage from GameManager and the rows from stageConfig, where a row is matched by
// product type or by id.
const StageProductConfigData* FindProductRow(const StageConfigData& config, ProductType type) {
    for (const auto& row : config.products)
        if (row.product == type) return &row;
    return nullptr;
}

}  // namespace

int StageController::OpenPlaceCount(int stars, const std::vector<int32_t>& starUnlockSlot) {
    return StageProducts::OpenPlaceCount(stars, starUnlockSlot);
}

bool StageController::HasTable(const ProductSlot& slot) { return static_cast<bool>(slot.table); }

// With addFirst, a player who owns nothing still gets the first configured product laid out, but
// as not bought. Without it, an empty list leaves every table hidden and the labels locked.
void StageController::LoadStageData(bool addFirst) {
    // Hiding every table first means the code below only has to switch on the open ones, and a
    // product the player lacks keeps its tables hidden.
    for (auto& slot : productSlots)
        if (slot && HasTable(*slot)) slot->table->SetActive(false);

    GameManager* gm = GameManager::Instance();
    std::vector<ProductData> owned;
    // This is a copy, so adding the first product below does not touch the saved list.
    if (gm) owned = gm->gameData().CurrentStage.CurrentProducts;
    // Taken before the first product may be added, so that entry falls outside the count. With
    // nothing owned the count is 0, the added entry sits at position 0, and 0 < 0 makes it not
    // bought.
    const size_t ownedCount = owned.size();
    if (addFirst && owned.empty() && !stageConfig.products.empty()) {
        const auto& first = stageConfig.products.front();
        owned.emplace_back(first.product, first.productName);
    }
    if (!addFirst && owned.empty()) {
        // A new stage: no tables yet, every label shows its product locked.
        for (auto& label : productLabels)
            if (const StageProductConfigData* row = FindProductRow(stageConfig, label.productType))
                if (label.productCanvas) label.productCanvas->SetProductData(nullptr, row, false);
        return;
    }

    for (auto& label : productLabels) {
        auto mine = std::find_if(owned.begin(), owned.end(),
                                 [&](const ProductData& p) { return p.ProductType == label.productType; });
        const StageProductConfigData* row = FindProductRow(stageConfig, label.productType);
        if (mine != owned.end()) {
            // Only what the player owns counts: the first customer's product is shown before it
            // is bought, and its purchase adds its level then.
            const bool bought = mine - owned.begin() < static_cast<std::ptrdiff_t>(ownedCount);
            if (bought) products_.AddLevels(mine->ProductLevel);
            std::vector<ProductSlot*> places;
            for (auto& slot : productSlots)
                if (slot && slot->productType == label.productType) places.push_back(slot.get());
            // Places open in index order, whatever order productSlots holds them in.
            std::stable_sort(places.begin(), places.end(),
                             [](const ProductSlot* a, const ProductSlot* b) { return a->index < b->index; });
            // A product without a config row passes an empty unlock list.
            int open = OpenPlaceCount(GameUtilities::GetProductStar(mine->ProductLevel),
                                      row ? row->starUnlockSlot : std::vector<int32_t>{});
            for (size_t p = 0; p < places.size(); ++p) {
                // With three places and open at 2, positions 0 and 1 open and position 2 stays
                // shut. The position in the sorted list decides, not the index value itself.
                places[p]->isOpen = static_cast<int>(p) < open;
                if (HasTable(*places[p])) places[p]->table->SetActive(places[p]->isOpen);
            }
            // Its label stays locked until then: a press on it offers the product (the
            // tutorial's first steps lead through that).
            if (label.productCanvas) label.productCanvas->SetProductData(bought ? &*mine : nullptr, row, bought);
        } else if (row) {
            // A configured product that isn't owned shows as locked; a label without a config row
            // is left as it was.
            if (label.productCanvas) label.productCanvas->SetProductData(nullptr, row, false);
        }
    }
}

// Each call uses up one group from the front, so groups open in their listed order. A null group
// is used up too, without adding slots.
void StageController::OpenAdditionSlots() {
    if (additionSlots.empty()) return;
    // This shared pointer keeps the group alive after it is erased from the list.
    std::shared_ptr<AdditionCustomerSlot> group = additionSlots.front();
    additionSlots.erase(additionSlots.begin());
    if (!group) return;
    if (group->parent) group->parent->SetActive(true);
    for (auto& slot : group->slots)
        if (slot) customerSlots.push_back(slot);
}

void StageController::ApplyUpgrade(const StageUpgradeConfigData& upgrade) {
    switch (upgrade.upgradeType) {
        case ShopUpgradeType::AddCustomer:
            // The value is cut to a whole number, so 2.9 raises the limit by 2. The limit has to
            // rise before the check below, which compares the slots with the new limit and opens
            // at most one group.
            roster_.RaiseLimit(CharacterType::Customer, static_cast<int>(upgrade.upgradeValue));
            if (static_cast<int>(customerSlots.size()) < LimitCustomer()) OpenAdditionSlots();
            break;
        case ShopUpgradeType::AddEmployee:
            roster_.RaiseLimit(CharacterType::Employee);
            break;
        case ShopUpgradeType::AddChef:
            roster_.RaiseLimit(CharacterType::Chef);
            break;
        case ShopUpgradeType::AddCasher:
            roster_.RaiseLimit(CharacterType::Casher);
            break;
        case ShopUpgradeType::ReduceProductTime:
            products_.ReduceTime(upgrade.productTarget, upgrade.upgradeValue);
            break;
        case ShopUpgradeType::IncreaseProductCost:
            products_.RaiseCost(upgrade.productTarget, upgrade.upgradeValue);
            break;
        case ShopUpgradeType::IncreaseAllProductCost:
            products_.RaiseAllCosts(upgrade.upgradeValue);
            break;
        case ShopUpgradeType::IncreaseEmployeeSpeed:
            roster_.ScaleSpeed(CharacterType::Employee, upgrade.upgradeValue);
            break;
        case ShopUpgradeType::IncreaseChefSpeed:
            roster_.ScaleSpeed(CharacterType::Chef, upgrade.upgradeValue);
            break;
        case ShopUpgradeType::IncreaseCasherSpeed:
            roster_.ScaleSpeed(CharacterType::Casher, upgrade.upgradeValue);
            break;
    }
}

void StageController::LoadStageUpgradeAttributes() {
    // The factors start again from the config before the replay, so the upgrades build on base
    // figures. This happens even when there is no GameManager.
    products_.ResetFactors(stageConfig.products);
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    for (int32_t id : gm->gameData().CurrentStage.CurrentUpgradeIds) {
        auto& upgrades = stageConfig.upgrades;
        auto row = std::find_if(upgrades.begin(), upgrades.end(), [id](const auto& u) { return u.id == id; });
        // An id without a row in this stage's config is skipped.
        if (row == upgrades.end()) continue;
        ApplyUpgrade(*row);
        // An applied row leaves the list, so an id recorded twice counts once. ApplyUpgrade has to
        // run first, because the erase invalidates row.
        upgrades.erase(std::remove_if(upgrades.begin(), upgrades.end(), [id](const auto& u) { return u.id == id; }),
                       upgrades.end());
    }
}

void StageController::RefreshStageUpdate() {
    events.GoldStateChanged.Emit();
    for (auto& label : productLabels)
        if (label.productCanvas) label.productCanvas->RefreshArrowState();
}

}  // namespace paw::game
