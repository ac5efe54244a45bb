// Shop upgrades and walking speeds.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/shop/StageController.h"

namespace paw::game {

namespace {

// Distance a staff box stands below its chosen point: a point at height 3.0 puts the box at 2.8.
constexpr float kBoxBelowPoint = 0.2f;

}  // namespace

// Buys a shop upgrade: payment, removal from the offer, saving, then the effect. Speeds, prices
// and customers change at once, while a new staff member appears only when the box is opened.
void StageController::UpgradeStage(const StageUpgradeConfigData& wanted) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    const StageUpgradeConfigData upgrade = wanted;  // the list it may come from is about to change
    GameData& data = gm->gameData();
    // The screen offers only what the gold buys; a call that cannot pay changes nothing.
    const double discount = GameUtilities::CosmeticAttributeValue(CosmeticAttribute::UpgradeShopDiscount);
    const double price = upgrade.upgradeCost * (1.0 - discount);
    if (data.CurrentStage.Gold < price) return;
    if (data.TutorialStep == 1009) events.TutorialCue.Emit(0.0f);

    // The bank is filled first and then cut to the first reward's value: with a cap of 100, a
    // balance of 95 and an addition of 10, it ends at 100. Without a store table or rewards no cap
    // applies.
    data.BankPigDiamond += Constants::DIAMOND_ADD_BANK;
    if (LocalDataManager* tables = LocalDataManager::Instance())
        if (const StoreConfigDataList* store = tables->StoreConfig(); store && !store->pig_bank.rewards.empty())
            data.BankPigDiamond = std::min(data.BankPigDiamond, store->pig_bank.rewards.front().value);

    auto& upgrades = stageConfig.upgrades;
    // A bought upgrade leaves the stage's list, so it is not offered again. That list is therefore
    // no record of purchases; CurrentUpgradeIds is.
    upgrades.erase(std::remove_if(upgrades.begin(), upgrades.end(), [&](const auto& u) { return u.id == upgrade.id; }),
                   upgrades.end());
    gm->AddPlayerCurrency(CurrencyType::Gold, -price);
    events.Spent.Emit("Gold", price, upgrade.name);
    data.CurrentStage.CurrentUpgradeIds.push_back(upgrade.id);
    gm->SaveGameData();

    // Places a box whose opening spawns the figure exactly where the box stood. The inner callback
    // copies `kind`, because it runs long after this function has returned.
    auto staffBox = [this](const std::vector<Ref<SceneObject>>& points, CharacterType kind) {
        Vec2 at = RandomPoint(points) - Vec2{0.0f, kBoxBelowPoint};
        PlaceAddBox(at, true, [this, kind](Vec2 where) {
            PlayBoxSmoke(where);
            SpawnCharacter(kind, true, where);
        });
    };
    switch (upgrade.upgradeType) {
        case ShopUpgradeType::AddCustomer:
            ApplyUpgrade(upgrade);
            break;
        case ShopUpgradeType::AddEmployee:
            // The limit must rise before the box is opened, because SpawnStaff refuses a figure
            // once the limit is reached. The chef and cashier cases follow the same order.
            roster_.RaiseLimit(CharacterType::Employee);
            staffBox(employeePoints, CharacterType::Employee);
            break;
        case ShopUpgradeType::AddChef:
            roster_.RaiseLimit(CharacterType::Chef);
            staffBox(chefPoints, CharacterType::Chef);
            break;
        case ShopUpgradeType::AddCasher:
            roster_.RaiseLimit(CharacterType::Casher);
            staffBox(casherPoints, CharacterType::Casher);
            break;
        // These three affect products, so the change is announced through ProductsChanged once it
        // has been applied.
        case ShopUpgradeType::ReduceProductTime:
        case ShopUpgradeType::IncreaseProductCost:
        case ShopUpgradeType::IncreaseAllProductCost:
            ApplyUpgrade(upgrade);
            events.ProductsChanged.Emit();
            break;
        case ShopUpgradeType::IncreaseEmployeeSpeed:
            // The upgrade must be applied first: ApplySpeed then passes the new speed on to
            // employees already in the shop. Chefs and cashiers below work the same way.
            ApplyUpgrade(upgrade);
            roster_.ApplySpeed(CharacterType::Employee);
            break;
        case ShopUpgradeType::IncreaseChefSpeed:
            ApplyUpgrade(upgrade);
            roster_.ApplySpeed(CharacterType::Chef);
            break;
        case ShopUpgradeType::IncreaseCasherSpeed:
            ApplyUpgrade(upgrade);
            roster_.ApplySpeed(CharacterType::Casher);
            break;
    }
    events.UpgradeBought.Emit(upgrade);
}

// Multiplies the values of all bought upgrades of one kind: 1.2 and 1.5 give 1.8. With none
// bought, or without the manager or the stage's table, the factor is 1 and changes nothing.
float StageController::BoughtSpeedFactor(ShopUpgradeType kind) const {
    float factor = 1.0f;
    GameManager* gm = GameManager::Instance();
    if (!gm) return factor;
    LocalDataManager* tables = LocalDataManager::Instance();
    // The full table is loaded again because UpgradeStage removes bought entries from
    // stageConfig.upgrades, so their values could not be found there.
    std::optional<StageConfigData> full = tables ? tables->LoadStageConfig(stageId_) : std::nullopt;
    if (!full) return factor;
    for (int32_t id : gm->gameData().CurrentStage.CurrentUpgradeIds)
        for (const auto& u : full->upgrades)
            if (u.id == id && u.upgradeType == kind) {
                factor *= u.upgradeValue;
                // Leaves only the inner loop: each recorded id counts once, and the search goes on
                // with the next id.
                break;
            }
    return factor;
}

// Recalculates the speeds of the groups whose flags are set and passes them on to figures already
// in the shop. Groups without a flag keep their speed.
void StageController::RefreshCharacterSpeed(bool forCustomer, bool forMainCharacter, bool forEmployee, bool forCasher,
                                            bool forChef) {
    auto cosmetic = [](CosmeticAttribute a) {
        return GameUtilities::CosmeticAttributeValue(a) * Constants::SPEED_FACTOR;
    };
    if (forCustomer) {
        // Customer speed comes from merchandise, not from a cosmetic attribute like the others.
        const float customers =
            GameUtilities::MerchandiseValue(MerchandiseType::IncreaseCustomerSpeed) * Constants::CUSTOMER_FACTOR;
        roster_.SetSpeed(CharacterType::Customer, customers);
        roster_.ApplySpeed(CharacterType::Customer);
    }
    if (forMainCharacter) {
        roster_.SetSpeed(CharacterType::MainCharacter, cosmetic(CosmeticAttribute::MainCharacterMoveSpeed));
        // The main character is reached through the game manager, since the roster lists it under
        // the makers' kind. The cast gives null if there is none, and the new speed then waits in
        // the roster.
        if (GameManager* gm = GameManager::Instance())
            if (auto* main = dynamic_cast<Employee*>(gm->MainCharacter.Get())) main->SetSpeed(MainCharacterSpeed());
    }
    // The shop's own speed upgrades stay in: a cosmetic change must not take back what was bought.
    auto staff = [&](CharacterType kind, CosmeticAttribute attribute, ShopUpgradeType bought) {
        // The speed is worked out from its sources each time, not from the previous speed, so
        // repeated calls do not pile up. A cosmetic speed of 2.0 with bought factors of 1.2 and
        // 1.5 gives 3.6 every time.
        roster_.SetSpeed(kind, cosmetic(attribute) * BoughtSpeedFactor(bought));
        roster_.ApplySpeed(kind);
    };
    if (forEmployee)
        staff(CharacterType::Employee, CosmeticAttribute::EmployeeMoveSpeed, ShopUpgradeType::IncreaseEmployeeSpeed);
    if (forChef) staff(CharacterType::Chef, CosmeticAttribute::ChefMoveSpeed, ShopUpgradeType::IncreaseChefSpeed);
    if (forCasher)
        staff(CharacterType::Casher, CosmeticAttribute::CasherMoveSpeed, ShopUpgradeType::IncreaseCasherSpeed);
}

}  // namespace paw::game
