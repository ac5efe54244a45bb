// Buying from the store: the piggy bank, the three suitcases, items paid in diamonds and items paid
// with money through the purchase service.
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/core/Constants.h"
#include "game/core/EnumNames.h"
#include "game/core/GameManager.h"
#include "game/core/config/StoreConfigData.h"

namespace paw::game {

namespace {
// A whole, non-negative amount written as digits only; none for anything else ("12a", "", "-3").
std::optional<int> ParseCost(const std::string& text) {
    // Zero is accepted as a price.
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no leading spaces and takes no plus sign, and it reports an error for empty
    // text or a number too large for int.
    auto [rest, error] = std::from_chars(text.data(), end, value);
    // The test of rest against end refuses trailing characters: "12a" parses as 12 but stops
    // before the "a".
    if (error != std::errc() || rest != end || value < 0) return std::nullopt;
    return value;
}
}  // namespace

// The order matters: the piggy bank has its own condition, and a suitcase may be settled by a key
// or an advert, so both are tried before the item's listed cost is looked at.
void GameManager::BuyStoreItem(const StoreConfigData& data, bool /*skipShowChestInfo*/) {
    if (data.type == StoreItemType::PiggyBank) return BuyPiggyBank(data);
    if (data.type == StoreItemType::CosmeticBox && OpenSuitcaseItem(data)) return;
    if (data.cost_type == CurrencyType::Money) return BuyWithMoney(data);
    if (data.cost_type == CurrencyType::Diamond) {
        const std::optional<int> cost = ParseCost(data.cost_value);
        if (!cost) {
            Log::Error(fmt::format("{} not sold: its price \"{}\" is not a whole number of diamonds", data.product_id,
                                   data.cost_value));
            return;
        }
        // Too few diamonds ends the sale quietly, before anything is taken or granted.
        if (gameData_.Diamond < *cost) return;
        // The cost is known to be non-negative, so negating it cannot overflow. The save is
        // requested in AddPlayerReward, after the charge, so the written tree includes both the
        // charge and the rewards.
        AddPlayerCurrency(CurrencyType::Diamond, -*cost);
        services_->LogSpend("Diamond", *cost, StoreSource(data));
    }
    AddPlayerReward(data.rewards, 1, StoreSource(data));
}

std::string GameManager::StoreSource(const StoreConfigData& data) {
    return (data.type == StoreItemType::CosmeticBox ? "Open " : "Buy ") + data.product_id;
}

// The bank opens once its diamonds reach the required number, and then the whole content is paid
// out, not just that number.
void GameManager::BuyPiggyBank(const StoreConfigData& data) {
    if (gameData_.BankPigDiamond < Constants::PIGGY_REQUIRE_DIAMOND) return;
    Ref<GameManager> self(this);
    // The id is copied because the callback may run after the caller's data is gone. The Ref and
    // the balance are checked again for the same reason: the manager or the bank's content may
    // have changed while the payment was open.
    auto take = [self, id = data.product_id] {
        GameManager* gm = self.Get();
        if (!gm || gm->gameData_.BankPigDiamond < Constants::PIGGY_REQUIRE_DIAMOND) return;
        // Read before the bank is emptied, since the grant and the log both need the amount.
        const int diamonds = gm->gameData_.BankPigDiamond;
        gm->gameData_.BankPigDiamond = 0;
        gm->AddPlayerCurrency(CurrencyType::Diamond, diamonds);
        gm->services_->LogEarn("Diamond", diamonds, "Buy " + id);
        gm->SaveGameData();
        gm->services_->RefreshPiggyBank();
    };
    if (data.cost_type != CurrencyType::Money) return take();
    services_->RequestPurchase(data, [take](bool paid) {
        if (paid) take();
    });
}

// True means the sale is settled here, or waits for an advert, and BuyStoreItem must charge
// nothing more.
bool GameManager::OpenSuitcaseItem(const StoreConfigData& data) {
    // Takes the manager as a parameter instead of capturing this, so the advert's callback can use
    // it with the manager it gets back from the Ref.
    auto grant = [](GameManager& gm, const StoreConfigData& item) {
        gm.AddPlayerReward(item.rewards, 1, StoreSource(item));
        gm.services_->RefreshChestSate();
    };
    // Without a key the iron box drops through to the return of false below and is sold at its
    // listed cost; the diamond box works alike.
    if (data.product_id == Constants::IRON_BOX_ID && gameData_.IronKey > 0) {
        AddPlayerCurrency(CurrencyType::IronKey, -1);
        grant(*this, data);
        return true;
    }
    if (data.product_id == Constants::DIAMOND_BOX_ID && gameData_.DiamondKey > 0) {
        AddPlayerCurrency(CurrencyType::DiamondKey, -1);
        grant(*this, data);
        return true;
    }
    if (data.product_id != Constants::WOODEN_BOX_ID) return false;  // paid as its cost says
    if (gameData_.WoodenChestOpenCount != 1) {
        AdvanceWoodenChest();
        grant(*this, data);
        return true;
    }
    // The second suitcase of the day comes after a rewarded break.
    Ref<GameManager> self(this);
    // The item is captured by value, as the advert may end long after this call has returned. The
    // count advances in the callback, so an advert that does not reach it uses up no opening.
    services_->ShowRewardedAd("WoodenChest", [self, data, grant] {
        if (GameManager* gm = self.Get()) {
            gm->AdvanceWoodenChest();
            grant(*gm, data);
        }
    });
    // Returned before the advert's outcome is known, which keeps BuyStoreItem from charging for
    // the same suitcase.
    return true;
}

void GameManager::AdvanceWoodenChest() {
    // Raised first, so the count includes the suitcase being opened: the first sets it to 1 and
    // picks WAIT_OPEN_WOODEN_1, the second sets it to 2 and picks WAIT_OPEN_WOODEN_2.
    const int count = ++gameData_.WoodenChestOpenCount;
    const int wait = count == 2 ? Constants::WAIT_OPEN_WOODEN_2 : Constants::WAIT_OPEN_WOODEN_1;
    gameData_.NextTimeOpenWoodenChest = Clock::UnixNow() + wait;
    SaveGameData();
}

void GameManager::BuyWithMoney(const StoreConfigData& data) {
    Ref<GameManager> self(this);
    // The answer may come later, so the item is copied and the manager is looked up again through
    // the Ref.
    services_->RequestPurchase(data, [self, data](bool paid) {
        GameManager* gm = self.Get();
        if (!paid || !gm) return;
        auto& bought = gm->gameData_.ProductBoughtIds;
        // Must be worked out before the id is added below, or no purchase would count as the
        // first. The list holds an id once, however often it is bought.
        const bool first = std::find(bought.begin(), bought.end(), data.product_id) == bought.end();
        if (first) bought.push_back(data.product_id);
        // A gem pack's first purchase gives twice its diamonds.
        const int multi = data.type == StoreItemType::None && first ? 2 : 1;
        // A gem pack of 80 diamonds gives 160 the first time and 80 after that. The save requested
        // inside also covers the id just added to the bought list.
        gm->AddPlayerReward(data.rewards, multi, StoreSource(data));
        gm->services_->RefreshMoneyState();
        gm->services_->RefreshBtnPacks();
        gm->services_->RefreshChestSate();
        gm->services_->CloseAllIAPBanners();
    });
}

}  // namespace paw::game
