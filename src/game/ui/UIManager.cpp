// The screen manager's entry points and how it follows the running stage.
#include "game/ui/UIManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/DeveloperMode.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/meta/MerchandiseManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/BussinessUI.h"
#include "game/ui/CameraManager.h"
#include "game/ui/CheatUI.h"
#include "game/ui/CommonUI.h"
#include "game/ui/CosmeticRewardUI.h"
#include "game/ui/CosmeticUI.h"
#include "game/ui/ExpandUI.h"
#include "game/ui/GDPRUI.h"
#include "game/ui/MerchandiseUI.h"
#include "game/ui/OfflineEarningUI.h"
#include "game/ui/PopCurrency.h"
#include "game/ui/ProductUIManager.h"
#include "game/ui/StageUpgradeUI.h"
#include "game/ui/StoreUI.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/WorldMapUI.h"

namespace paw::game {

// Builds the interface, then keeps it in step with the running stage. ListenToStages hooks each
// stage as it is created, and ListenToStage turns that stage's events into refreshes of the
// counters, progress bar and open screens. The remaining methods are entry points that open one
// screen or update one widget. They test the Ref they need first, so a screen that is absent makes
// the call do nothing or, where a caller waits, continue at once.
void UIManager::OnCreate() {
    KnowInstance();
    GameUtilities::buttonHandled = false;  // a new game has handled no press yet
    BuildCanvases();
    BuildMainScreen();
    BuildScreens();
    BindButtons();
    RefreshBtnPacks();
    ShowButton(cheatBtn, false);
    if (DeveloperMode::enabled && cheatUI) ShowButton(cheatBtn, true);
    SetBuffRewardInfo();
    ShowMarketingTimeText();
    ApplyMissingScreens();
    // Comes last because a stage that is already running is hooked immediately, and that uses the
    // product screen built above.
    ListenToStages();
}

// --- following the stage -----------------------------------------------------------------------------

void UIManager::ListenToStages() {
    // A second subscription would hook every new stage twice. The flag is set only once a
    // StageManager is found, so an earlier call without one can be repeated.
    if (listening_) return;
    StageManager* stages = StageManager::Instance();
    if (!stages) return;
    listening_ = true;
    stages->StageCreated.Subscribe(*this, [this](StageController& stage) { ListenToStage(stage); });
    // This stage was created before the subscription above, so StageCreated will not report it.
    if (StageController* running = StageManager::Current()) ListenToStage(*running);
}

void UIManager::OnLateFrame() {
    // The bars' share of the screen, for the shop camera's limits (it changes with the screen's
    // shape).
    Canvas* canvas = mainCanvas.Get();
    // IsNull is asked first so that Instance is not called when there is no camera manager.
    CameraManager* pan = CameraManager::IsNull() ? nullptr : CameraManager::Instance();
    if (!canvas || !pan) return;
    const float height = canvas->ReferenceSizeFor(Canvas::CurrentScreen()).y;
    // Guards the divisions below. The shares are fractions of the canvas height: a bar 200 high on
    // a canvas 2000 high gives 0.1.
    if (height <= 0.0f) return;
    pan->topBarShare = kTopBarsHeight / height;
    pan->bottomBarShare = kBottomBarHeight / height;
}

void UIManager::ListenToStage(StageController& stage) {
    StageEvents& e = stage.events;
    e.Loaded.Subscribe(*this, [this](int stageId) {
        if (ProductUIManager* products = productUI.Get()) products->HideProductUI();
        if (UiText* name = stageNameText.Get()) {
            // The name comes from the current stage's configuration; without a current stage, id 3
            // reads "Stage 3".
            const StageController* s = StageManager::Current();
            name->text = s ? s->StageConfig().name : "Stage " + std::to_string(stageId);
        }
        RefreshCurrency();
    });
    e.Opened.Subscribe(*this, [this](int stageId, int) {
        ActiveUIs(stageId);
        RefreshCurrency();
        ShowBuffTimeText();
    });
    e.ProgressChanged.Subscribe(*this, [this](int level, int complete) {
        // Level 3 of 12 gives 0.25. A total of zero gives an empty bar instead of a division by
        // zero.
        UpdateProgress(complete > 0 ? static_cast<float>(level) / static_cast<float>(complete) : 0.0f);
        if (UiText* levels = progressText.Get())
            levels->text = std::to_string(level) + " / " + std::to_string(complete);
        if (ExpandUI* expand = expandUI.Get(); expand && expand->IsShown()) expand->Refresh();
    });
    // Changes what can be afforded, not the counters: the upgrade list and product buttons are
    // updated, while RefreshCurrency is not called here.
    e.GoldStateChanged.Subscribe(*this, [this] {
        RefreshUpgradeState();
        if (ProductUIManager* products = productUI.Get()) products->UpdateButtonState();
    });
    e.ProductUnlocked.Subscribe(*this, [this](ProductType) {
        if (ProductUIManager* products = productUI.Get()) products->HideProductUI();
    });
    e.ProductsChanged.Subscribe(*this, [this] {
        if (ProductUIManager* products = productUI.Get()) products->RefreshProductUI();
    });
    e.UpgradeBought.Subscribe(*this, [this](const StageUpgradeConfigData&) {
        RefreshPiggyBank();
        // An open list is filled again from the stage's upgrades. This goes through
        // OpenStageUpgrade, so the popup sound plays too; a closed list stays closed.
        if (StageUpgradeUI* list = stageUpgradeUI.Get(); list && list->IsShown()) OpenStageUpgrade();
        if (ProductUIManager* products = productUI.Get()) products->RefreshProductUI();
    });
    if (ProductUIManager* products = productUI.Get()) products->WatchLabels(stage);
    ListenToMarketing(stage);
}

// --- entry points ------------------------------------------------------------------------------------

void UIManager::OpenStageUpgrade() {
    StageUpgradeUI* list = stageUpgradeUI.Get();
    StageController* stage = StageManager::Current();
    // Checked before the sound, so a call that cannot open the list stays silent.
    if (!list || !stage) return;
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
    list->SetData(stage->StageConfig().upgrades);
}

void UIManager::RefreshUpgradeState() {
    if (StageUpgradeUI* list = stageUpgradeUI.Get(); list && list->IsShown()) list->RefreshUpgradeState();
}

void UIManager::OpenMerchandise(bool refreshPos) {
    // The member is held as a more general screen type. The cast gives null both for an absent
    // screen and for one of another type, and the check below covers both.
    auto* screen = dynamic_cast<MerchandiseUI*>(merchandiseUI.Get());
    const GameManager* gm = GameManager::Existing();
    const LocalDataManager* tables = LocalDataManager::Existing();
    const MerchandiseConfigDataList* table = tables ? tables->MerchandiseConfig() : nullptr;
    if (!screen || !gm || !table) return;
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
    // The callback looks the manager up when it is called instead of keeping a pointer, so it does
    // nothing if the manager is gone by then.
    screen->SetData(
        table->dataList, gm->GameDataTree().Merchandises,
        [](MerchandiseType type) {
            if (MerchandiseManager* merchandise = MerchandiseManager::Existing())
                merchandise->MerchandiseEventHandle(type);
        },
        refreshPos);
}

void UIManager::OpenCosmetic(bool showEquiped) {
    if (auto* screen = dynamic_cast<CosmeticUI*>(cosmeticUI.Get())) screen->OpenPopup(showEquiped);
}

void UIManager::OpenCosmeticReward(const CosmeticData& data, int fromType) {
    if (auto* screen = dynamic_cast<CosmeticRewardUI*>(cosmeticRewardUI.Get())) screen->Show(data, fromType);
}

void UIManager::OpenExpandUI() {
    if (ExpandUI* expand = expandUI.Get()) {
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
        expand->Show();
    }
}

void UIManager::OpenWorldMap() {
    if (WorldMapUI* map = worldMapUI.Get()) {
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
        map->Show();
    }
}

void UIManager::ShowBussinessUI(int stageId) {
    if (BussinessUI* popup = bussinessUI.Get()) {
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
        popup->Show(stageId);
    }
}

void UIManager::UpdateProgress(float value) {
    if (UiImage* fill = progressImg.Get()) fill->fillAmount = value;
    // The exact comparison works because equal level and total divide to exactly 1, as 12 / 12
    // does; 11 / 12 keeps the arrow hidden.
    if (SceneObject* arrow = nextStageArrow.Get()) arrow->SetActive(value == 1.0f);
}

void UIManager::ShowSetting() {
    if (BaseUI* screen = settingUI.Get()) {
        if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
        screen->ShowScreen();
    }
}

void UIManager::ShowOfflineUI() {
    if (OfflineEarningUI* screen = offlineUI.Get()) screen->Show();
}

// The question is put in a callable and handed to SettleConsent with the saved consent value, or
// -1 without a game. The callable holds its own copies of the screen's Ref and of onDone, so it
// does not depend on this object or on the caller's reference.
void UIManager::ShowGDPR(const std::function<void()>& onDone) {
    const GameManager* gm = GameManager::Existing();
    Ref<GDPRUI> screen = gdprUI;
    // Without a consent screen onDone runs directly, so whoever waits for it is not left hanging.
    auto ask = [screen, onDone] {
        if (GDPRUI* consent = screen.Get())
            consent->SetData(onDone);
        else if (onDone)
            onDone();
    };
    GameUtilities::SettleConsent(gm ? gm->GameDataTree().SetConsent : -1, ask, onDone);
}

void UIManager::PopCurrency(Vec2 fromWorld, CurrencyType type, std::function<void()> onDone) {
    // The class needs its namespace here because this method has the same name and hides it.
    // Without the effect onDone still runs, at once, so the caller's next step is not lost.
    if (game::PopCurrency* pop = popCurrencyUI.Get())
        pop->Show(fromWorld, type, std::move(onDone));
    else if (onDone)
        onDone();
}

// Besides the counters this decides the upgrade arrow, so it must run after gold or the list of
// upgrades changes for the arrow to be right.
void UIManager::RefreshCurrency() {
    if (CommonUI* counters = commonUI.Get()) counters->RefreshCurrency();
    if (StoreUI* store = storeUI.Get(); store && store->IsShown()) store->RefreshCounters();
    const StageController* stage = StageManager::Current();
    const GameManager* gm = GameManager::Existing();
    bool affordable = false;
    if (stage && gm) {
        const auto& pending = stage->StageConfig().upgrades;
        // Only the first upgrade in the list counts, and exact gold is enough: 400 gold lights the
        // arrow for a cost of 400, 399 does not. The empty test has to come first, since front()
        // on an empty list is undefined.
        affordable = !pending.empty() && gm->GameDataTree().CurrentStage.Gold >= pending.front().upgradeCost;
    }
    if (SceneObject* arrow = upgradeArrow.Get()) arrow->SetActive(affordable);
    // Sent on every refresh while the step and the gold match, so a listener can receive the cue
    // more than once.
    if (affordable && TutorialGate::Step() == TutorialGate::kUpgradeArrowStep) TutorialGate::Trigger(0.0f);
}

void UIManager::RefreshCosmeticNoti() {
    SceneObject* badge = cosmeticNoti.Get();
    const GameManager* gm = GameManager::Existing();
    if (!badge || !gm) return;
    const PlayerCosmeticData& cosmetics = gm->GameDataTree().CosmeticData;
    // One non-zero entry among hat, cloth and utensil is enough to light the badge.
    badge->SetActive(cosmetics.BestHat != 0 || cosmetics.BestCloth != 0 || cosmetics.BestUtensil != 0);
}

void UIManager::ShowBuffNotice(bool show) {
    // A request to show is honoured only if the marketing screen exists; a request to hide always
    // goes through.
    if (SceneObject* notice = buffNotice.Get()) notice->SetActive(show && HasScreen(marketingUI));
}

void UIManager::ShowLoading(bool show) {
    if (GameManager* gm = GameManager::Existing()) {
        if (show) gm->services().ShowLoading();
    }
}

// Closes just the store and the cosmetic screen; other open screens stay up.
void UIManager::HidePopups() {
    if (StoreUI* s = storeUI.Get()) s->Hide();
    if (BaseUI* s = cosmeticUI.Get()) s->Hide();
}

void UIManager::EnableAdsFeature() {
    ShowButton(buffTimeBtn, true);
    ShowButton(instantGoldBtn, true);
    // Runs after both buttons are shown, as it follows the buttons' setup in OnCreate, so that its
    // result is not overwritten by ShowButton.
    ApplyMissingScreens();
}

void UIManager::ShowCheat() {
    if (CheatUI* cheat = cheatUI.Get()) cheat->Show();
}

void UIManager::ReleaseTutorialInput(const SceneObject& pressed) { TutorialGate::Release(&pressed); }

}  // namespace paw::game
