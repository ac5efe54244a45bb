// The store's entry points of the screen manager: the store screen, its sections' redraws, the
// pack popups and the main screen's starter and daily pack buttons.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/ui/IAPBannerUI.h"
#include "game/ui/StageUpgradeUI.h"
#include "game/ui/StoreUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// The purchase callback handed to the store screen and to the pack popups, so both buy along the
// same path. Without a GameManager a purchase does nothing.
void Buy(const StoreConfigData& row) {
    if (GameManager* gm = GameManager::Existing()) gm->BuyStoreItem(row, false);
}

// Returns the product id of the first special row of this type, or an empty string when the tables
// or the row are missing. RefreshBtnPacks treats an empty id as not bought.
std::string PackId(StoreItemType type) {
    const LocalDataManager* tables = LocalDataManager::Existing();
    const StoreConfigDataList* store = tables ? tables->StoreConfig() : nullptr;
    if (store)
        for (const StoreConfigData& row : store->special)
            if (row.type == type) return row.product_id;
    return {};
}
}  // namespace

// popupCanvas must exist before this call, as it is used unchecked. The banners go into
// packBanners, which the popup and button methods below read.
void UIManager::BuildStore() {
    SceneObject& screens = popupCanvas->object();
    storeUI = Ref<StoreUI>(&StoreUI::Build(screens));
    for (StoreItemType type : {StoreItemType::StarterPack, StoreItemType::DailyPack, StoreItemType::RemoveAdsPack,
                               StoreItemType::ClosetPack, StoreItemType::EpicPack})
        packBanners[type] = Ref<IAPBannerUI>(&IAPBannerUI::Build(screens, type));
    if (UIButton* daily = dailyPackBtn.Get()) {
        SceneObject& tag = UiFactory::Node(daily->object(), "LeftTime", {{0.5f, 0.0f}, {0, -34}, {170, 52}});
        // The tag hangs over the daily button, so it lets taps through to the button instead of
        // catching them.
        UiFactory::Image(tag, "ui/tag").raycastTarget = false;
        dailyLeftTimeText = Ref<UiText>(&UiFactory::Label(tag, "Text", "", 30, {{0.5f, 0.5f}, {0, 0}, {160, 44}},
                                                          TextAlign::Center, UiColors::Light));
    }
}

void UIManager::OpenStore() {
    StoreUI* store = storeUI.Get();
    if (!store) return;
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
    store->Show(Buy, true);
}

void UIManager::RefreshChestSate() {
    if (StoreUI* store = storeUI.Get()) store->RefreshChests();
}

void UIManager::RefreshMoneyState() {
    if (StoreUI* store = storeUI.Get()) store->RefreshMoneys();
}

void UIManager::RefreshPiggyBank() {
    if (StoreUI* store = storeUI.Get()) store->RefreshPiggyBank();
    // The upgrade list shows the piggy bank too, but is redrawn only while open.
    if (StageUpgradeUI* list = stageUpgradeUI.Get(); list && list->IsShown()) list->RefreshPiggyBank();
}

void UIManager::ShowIAPBanner(StoreItemType type) {
    auto it = packBanners.find(type);
    // An entry can exist and still be empty, because looking a type up with packBanners[...]
    // inserts one; hence both tests.
    if (it == packBanners.end() || !it->second) return;
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
    it->second->Show(Buy);
    RefreshBtnPacks();  // the daily pack's popup shows the time left at once
}

void UIManager::CloseAllIAPBanners() {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(AudioType::ButtonClose);
    for (auto& [type, banner] : packBanners)
        if (IAPBannerUI* b = banner.Get()) b->Hide();
}

// Decides between the two pack buttons: the daily pack is offered only once the starter pack is
// bought. With the starter pack alone bought, the daily button shows; with both bought, neither
// does. It never shows the starter button, only hides it, since showing it is up to the stage
// rules.
void UIManager::RefreshBtnPacks() {
    const GameManager* gm = GameManager::Existing();
    if (!gm) return ShowButton(dailyPackBtn, false);
    const auto& bought = gm->GameDataTree().ProductBoughtIds;
    auto has = [&bought](const std::string& id) {
        return !id.empty() && std::find(bought.begin(), bought.end(), id) != bought.end();
    };
    const bool starterBought = has(PackId(StoreItemType::StarterPack));
    const bool dailyShown =
        starterBought && !has(PackId(StoreItemType::DailyPack)) && HasScreen(packBanners[StoreItemType::DailyPack]);
    if (starterBought) ShowButton(starterPackBtn, false);
    ShowButton(dailyPackBtn, dailyShown);
    GameTimerManager* timers = GameTimerManager::Existing();
    if (!dailyShown || !timers) return;
    Ref<UiText> text = dailyLeftTimeText;
    Ref<IAPBannerUI> popup = packBanners[StoreItemType::DailyPack];
    // The handlers outlive this call, so they capture Refs and test them each time they run
    // instead of holding raw pointers.
    Ref<UIManager> self(this);
    // The first handler writes the time left on the button's tag and, while it is open, in the
    // popup. The second runs this method again, which looks at the purchases afresh and sets both
    // handlers anew if the daily pack is still on offer.
    timers->SetReset(
        [text, popup](int left) {
            const std::string shown = GameUtilities::LeftTimeToString(left);
            if (UiText* t = text.Get()) t->text = shown;
            if (IAPBannerUI* p = popup.Get(); p && p->IsShown()) p->SetTimeText(shown);
        },
        [self] {
            if (UIManager* ui = self.Get()) ui->RefreshBtnPacks();
        });
}

}  // namespace paw::game
