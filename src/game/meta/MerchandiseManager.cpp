// The merchandise values: loading from the player's boosts, lookups and growth.
#include "game/meta/MerchandiseManager.h"

#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

void MerchandiseManager::LoadMerchandiseAttributes() {
    GameManager* gm = GameManager::Existing();
    LocalDataManager* tables = LocalDataManager::Instance();
    const MerchandiseConfigDataList* table = tables ? tables->MerchandiseConfig() : nullptr;
    if (!gm || !table) return;
    for (const MerchandiseData& owned : gm->gameData().Merchandises) {
        for (const MerchandiseConfigData& row : table->dataList) {
            if (row.type != owned.Type) continue;
            UpdateAttribute(owned.Type, row.baseValue + row.upgradeValue * static_cast<float>(owned.Level - 1));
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
        record.value += value;
        found = true;
        break;
    }
    if (!found) attributes.emplace_back(type, value);

    if (type == MerchandiseType::IncreaseCustomerSpeed)
        if (StageController* stage = StageManager::Current())
            stage->RefreshCharacterSpeed(true, false, false, false, false);
    // The buff offer texts (buff rate and length) are refreshed here once their screen exists.
}

}  // namespace paw::game
