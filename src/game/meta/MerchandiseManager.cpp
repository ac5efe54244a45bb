// The merchandise values: loading from the player's boosts, lookups, growth, and the purchases and
// raises the boosts screen asks for.
#include "game/meta/MerchandiseManager.h"

#include <algorithm>

#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/services/AnalyticsManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/UIManager.h"

namespace paw::game {

namespace {
/// What the player holds of a currency a boost can be priced in; nothing of one that is not held.
void ReportSpend(CurrencyType currency, double amount, MerchandiseType type) {
    // Reporting is optional: without an analytics manager the purchase still goes through.
    if (AnalyticsManager* analytics = AnalyticsManager::Existing())
        analytics->ResourceSpend(EnumName(currency), amount, "Upgrade Merchandise " + EnumName(type));
}
}  // namespace

// The price is linear in the level being left, so raising from level 3 costs three times the
// constant.
int MerchandiseManager::RaisePrice(int level) { return level * Constants::DIAMOND_UPGRADE_MERCHANDISE; }

float MerchandiseManager::ValueAtLevel(const MerchandiseConfigData& row, int level) {
    // Level 1 is worth the base value alone. With a base of 10 and a step of 2, level 3 gives 10 +
    // 2 × 2 = 14, the same sum BuyFirst and two calls of Raise build up piece by piece.
    return row.baseValue + row.upgradeValue * static_cast<float>(level - 1);
}

// Adds to the records instead of replacing them, so it must run once on an empty list; a second
// run would count every loaded boost twice.
void MerchandiseManager::LoadMerchandiseAttributes() {
    GameManager* gm = GameManager::Existing();
    LocalDataManager* tables = LocalDataManager::Instance();
    const MerchandiseConfigDataList* table = tables ? tables->MerchandiseConfig() : nullptr;
    if (!gm || !table) return;
    for (const MerchandiseData& owned : gm->gameData().Merchandises) {
        for (const MerchandiseConfigData& row : table->dataList) {
            if (row.type != owned.Type) continue;
            UpdateAttribute(owned.Type, ValueAtLevel(row, owned.Level));
            // Only the first row of a type counts. Going on would add the value of a repeated row
            // as well.
            break;
        }
    }
}

float MerchandiseManager::GetMerchandiseAtt(MerchandiseType type) const {
    for (const MerchandiseAttributeData& record : attributes)
        if (record.attribute == type) return record.value;
    return GameUtilities::BaseMerchandiseValue(type);
}

void MerchandiseManager::UpdateAttribute(MerchandiseType type, float value) {
    bool found = false;
    for (MerchandiseAttributeData& record : attributes) {
        if (record.attribute != type) continue;
        // The argument is an increase, not a new total: callers pass a whole value for a new
        // record and a single step for a raise.
        record.value += value;
        found = true;
        break;
    }
    if (!found) attributes.emplace_back(type, value);

    // The refreshes come after the record has changed, so whatever reads the boost through
    // GetMerchandiseAtt sees the new value. They also run during loading, when a stage or the UI
    // may not exist yet, hence the checks.
    if (type == MerchandiseType::IncreaseCustomerSpeed)
        if (StageController* stage = StageManager::Current())
            stage->RefreshCharacterSpeed(true, false, false, false, false);
    if (type == MerchandiseType::IncreaseGoldBuffRate || type == MerchandiseType::IncreaseBuffTime)
        if (UIManager* ui = UIManager::Existing()) ui->SetBuffRewardInfo();
}

void MerchandiseManager::MerchandiseEventHandle(MerchandiseType type) {
    GameManager* gm = GameManager::Existing();
    const LocalDataManager* tables = LocalDataManager::Existing();
    const MerchandiseConfigDataList* table = tables ? tables->MerchandiseConfig() : nullptr;
    if (!gm || !table) return;
    const auto row = std::find_if(table->dataList.begin(), table->dataList.end(),
                                  [type](const MerchandiseConfigData& r) { return r.type == type; });
    if (row == table->dataList.end()) return;
    auto& owned = gm->gameData().Merchandises;
    const auto record =
        std::find_if(owned.begin(), owned.end(), [type](const MerchandiseData& m) { return m.Type == type; });
    // An owned boost is raised and a missing one is bought. BuyFirst appends to the same list,
    // which can invalidate record, so the iterator must not be used after this line.
    const bool bought = record != owned.end() ? Raise(*record, *row) : BuyFirst(*row);
    if (!bought) return;
    if (UIManager* ui = UIManager::Existing()) ui->OpenMerchandise(false);
}

bool MerchandiseManager::Raise(MerchandiseData& owned, const MerchandiseConfigData& row) {
    GameManager* gm = GameManager::Existing();
    // Computed before the level goes up, so the player pays for the level being left. The game
    // manager needs no check because MerchandiseEventHandle has already returned without one.
    const int price = RaisePrice(owned.Level);
    if (owned.Level >= Constants::MAX_MERCHANDISE_LEVEL || gm->GameDataTree().Diamond < price) return false;
    gm->AddPlayerCurrency(CurrencyType::Diamond, -price);
    ReportSpend(CurrencyType::Diamond, price, row.type);
    owned.Level += 1;
    // Only one step is added, since the record already holds the base value and the earlier steps.
    UpdateAttribute(row.type, row.upgradeValue);
    gm->SaveGameData();
    return true;
}

bool MerchandiseManager::BuyFirst(const MerchandiseConfigData& row) {
    GameManager* gm = GameManager::Existing();
    // The row names the currency it is priced in, and that is the balance that has to pay it.
    if (GameUtilities::Balance(gm->GameDataTree(), row.costType) < row.costValue) return false;
    // A row that costs nothing skips both the charge and the spend report, but the boost is still
    // added and saved.
    if (row.costValue > 0) {
        gm->AddPlayerCurrency(row.costType, -row.costValue);
        ReportSpend(row.costType, row.costValue, row.type);
    }
    gm->gameData().Merchandises.emplace_back(row.type);
    gm->SaveGameData();
    // The base value alone matches ValueAtLevel for level 1, so a later load arrives at the same
    // number.
    UpdateAttribute(row.type, row.baseValue);
    return true;
}

}  // namespace paw::game
