// The bot's use of the boosts: it sits through sponsored breaks, collects offline earnings (twice
// them when a break is there to watch), keeps the revenue buff running, spends its diamonds on the
// boosts screen (the cheapest purchase or raise first), promotes its dearest product whenever a
// promotion may start, now and then watches a break for an instant offer, and opens the suitcases
// that cost no diamonds (the travel suitcase when its wait is over, the others with keys).
#include <algorithm>
#include <optional>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/ScreenTaps.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiScrollView.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDataManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/services/AdsManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/ChestInfoUI.h"
#include "game/ui/CosmeticRewardUI.h"
#include "game/ui/MarketingUI.h"
#include "game/ui/MerchandiseItem.h"
#include "game/ui/MerchandiseUI.h"
#include "game/ui/MerketingItemUI.h"
#include "game/ui/OfflineEarningUI.h"
#include "game/ui/StoreChestItem.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UIManager.h"

namespace paw::app {

using namespace paw::game;

namespace {
bool ClickIfShown(const Ref<UIButton>& button) {
    const UIButton* b = button.Get();
    return b && b->object().activeInHierarchy() && ScreenTaps::Click(b->object());
}

// The cheapest boost purchase the diamonds pay for now: the next boost in table order, or a raise.
std::optional<MerchandiseType> AffordableBoost() {
    const GameManager* gm = GameManager::Existing();
    if (!gm) return std::nullopt;
    const auto best = Autoplay::CheapestBoost(gm->GameDataTree().Diamond);
    return best ? std::optional<MerchandiseType>(best->first) : std::nullopt;
}

// A suitcase the bot opens now without spending diamonds: the travel suitcase once its wait is
// over, the others with a key.
bool SuitcaseReady(const std::string& productId) {
    const GameManager* gm = GameManager::Existing();
    if (!gm) return false;
    const GameData& data = gm->GameDataTree();
    if (productId == Constants::WOODEN_BOX_ID) return data.NextTimeOpenWoodenChest <= Clock::UnixNow();
    if (productId == Constants::IRON_BOX_ID) return data.IronKey > 0;
    if (productId == Constants::DIAMOND_BOX_ID) return data.DiamondKey > 0;
    return false;
}
}  // namespace

std::optional<std::pair<MerchandiseType, double>> Autoplay::CheapestBoost(double budget) {
    const GameManager* gm = GameManager::Existing();
    const LocalDataManager* tables = LocalDataManager::Existing();
    const MerchandiseConfigDataList* table = tables ? tables->MerchandiseConfig() : nullptr;
    if (!gm || !table) return std::nullopt;
    const GameData& data = gm->GameDataTree();
    std::optional<std::pair<MerchandiseType, double>> best;
    bool nextInOrderSeen = false;
    for (const MerchandiseConfigData& row : table->dataList) {
        auto owned = std::find_if(data.Merchandises.begin(), data.Merchandises.end(),
                                  [&row](const MerchandiseData& m) { return m.Type == row.type; });
        double price = 0.0;
        if (owned != data.Merchandises.end()) {
            if (owned->Level >= Constants::MAX_MERCHANDISE_LEVEL) continue;
            price = MerchandiseManager::RaisePrice(owned->Level);
        } else {
            if (nextInOrderSeen) continue;  // boosts are bought one after another
            nextInOrderSeen = true;
            if (row.costType != CurrencyType::Diamond) continue;
            price = row.costValue;
        }
        if (price > budget || (best && price >= best->second)) continue;
        best = std::pair{row.type, price};
    }
    return best;
}

bool Autoplay::UseBoosts() {
    const AdsManager* ads = AdsManager::Existing();
    // A break on screen is sat through: nothing else can be pressed meanwhile.
    if (ads && ads->RewardPending()) return true;
    UIManager* ui = UIManager::Existing();
    if (!ui) return false;
    if (OfflineEarningUI* offline = ui->offlineUI.Get(); offline && offline->IsShown())
        return ClickIfShown(offline->x2RevenueBtn) || ClickIfShown(offline->exitBtn);
    if (OpenSuitcases()) return true;
    // The store is left once the tutorial has shown its suitcase (the bot buys nothing there).
    const bool storeSteps =
        TutorialGate::Step() >= StoreUI::kStoreStep && TutorialGate::Step() <= StoreUI::kChestInfoStep;
    if (StoreUI* store = ui->storeUI.Get(); store && store->IsShown() && !TutorialGate::IsShowTutorial() && !storeSteps)
        return ClickIfShown(store->backBtn);
    if (UseCosmetics()) return true;
    if (BuyMerchandise() || Promote()) return true;
    if (!UIManager::AdBuffRunning() && ClickIfShown(ui->buffTimeBtn)) return true;
    return ClaimInstantOffer();
}

// The suitcases that open without diamonds are opened through the store, and the item each gave is
// looked at until the reward screen's button comes.
bool Autoplay::OpenSuitcases() {
    UIManager* ui = UIManager::Existing();
    if (auto* reward = dynamic_cast<CosmeticRewardUI*>(ui->cosmeticRewardUI.Get()); reward && reward->IsShown()) {
        ClickIfShown(reward->button);
        return true;
    }
    StoreUI* store = ui->storeUI.Get();
    const LocalDataManager* tables = LocalDataManager::Existing();
    const StoreConfigDataList* config = tables ? tables->StoreConfig() : nullptr;
    if (!store || !config || TutorialGate::IsShowTutorial()) return false;
    if (ChestInfoUI* info = store->chestInfo.Get(); info && info->IsShown())
        return ClickIfShown(info->openBtn) || ClickIfShown(info->closeBtn);
    const auto ready = std::find_if(config->suitcase.begin(), config->suitcase.end(),
                                    [](const StoreConfigData& row) { return SuitcaseReady(row.product_id); });
    if (ready == config->suitcase.end()) return false;
    if (!store->IsShown()) return ClickIfShown(ui->storeBtn);
    for (const auto& entry : store->chestItems) {
        const StoreChestItem* chest = entry.Get();
        if (!chest || chest->data.product_id != ready->product_id || !chest->chestBtn) continue;
        const SceneObject& button = chest->chestBtn->object();
        if (ScreenTaps::Click(button)) return true;
        if (store->scrollRect && ScreenTaps::ScrollTowards(button, store->scrollRect->object())) return true;
    }
    return false;
}

bool Autoplay::BuyMerchandise() {
    UIManager* ui = UIManager::Existing();
    auto* boosts = dynamic_cast<MerchandiseUI*>(ui->merchandiseUI.Get());
    if (!boosts) return false;
    const std::optional<MerchandiseType> wanted = AffordableBoost();
    if (!boosts->IsShown()) return wanted && ClickIfShown(ui->merchandiseBtn);
    // While the tutorial leads through the screen, its highlight is followed instead.
    if (TutorialGate::IsShowTutorial()) return false;
    if (wanted)
        for (const auto& item : boosts->items) {
            if (!item || item->merchandiseType != *wanted || !item->btn) continue;
            const SceneObject& button = item->btn->object();
            if (ScreenTaps::Click(button)) return true;
            // Out of the list's window: the wheel brings it in.
            if (boosts->scrollRect && ScreenTaps::ScrollTowards(button, boosts->scrollRect->object())) return true;
        }
    return boosts->closeBtn && ScreenTaps::Click(boosts->closeBtn->object());
}

// The dearest product on sale is promoted: its customers' orders pay the most.
bool Autoplay::Promote() {
    UIManager* ui = UIManager::Existing();
    MarketingUI* screen = ui->marketingUI.Get();
    const StageController* stage = StageManager::Current();
    if (!screen || !stage) return false;
    if (!screen->IsShown()) return ClickIfShown(ui->marketingBtn);
    const MerketingItemUI* pick = nullptr;
    for (const auto& entry : screen->productObj) {
        const MerketingItemUI* e = entry.Get();
        if (!e || !e->object().activeInHierarchy()) continue;
        if (!pick || stage->ProductCost(e->productType) > stage->ProductCost(pick->productType)) pick = e;
    }
    if (pick && pick->button && ScreenTaps::Click(pick->button->object())) return true;
    return screen->closeBtn && ScreenTaps::Click(screen->closeBtn->object());
}

bool Autoplay::ClaimInstantOffer() {
    UIManager* ui = UIManager::Existing();
    if (!ui->InstantShow || sinceInstantBreak_ < kInstantBreakGap) return false;
    if (!ClickIfShown(ui->instantGoldBtn)) return false;
    sinceInstantBreak_ = 0.0f;
    return true;
}

}  // namespace paw::app
