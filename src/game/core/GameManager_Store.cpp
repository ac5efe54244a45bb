// Buying from the store.
#include "engine/core/Log.h"
#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/config/StoreConfigData.h"

namespace paw::game {

void GameManager::BuyStoreItem(const StoreConfigData& data, bool /*skipShowChestInfo*/) {
    if (data.type == StoreItemType::PiggyBank) {
        if (gameData_.BankPigDiamond < Constants::PIGGY_REQUIRE_DIAMOND) return;
        const int diamonds = gameData_.BankPigDiamond;
        gameData_.BankPigDiamond = 0;
        AddPlayerCurrency(CurrencyType::Diamond, diamonds);
        services_->LogEarn("Diamond", diamonds, "Buy " + data.product_id);
        SaveGameData();
        services_->RefreshPiggyBank();
        return;
    }
    Log::Info("The store does not sell " + data.product_id + " (" + EnumName(data.type) + ") in this build");
}

}  // namespace paw::game
