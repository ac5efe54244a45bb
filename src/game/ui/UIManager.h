// UIManager: the interface over the shop. It owns the main screen (counters, the stage's progress,
// the bottom bar and the timed-offer buttons) and every screen and popup, each shown by one entry
// point here and hidden by itself. It listens to the running stage's news and keeps the screens
// in step with it. Buttons of screens this build does not have stay hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/core/Enums.h"
#include "game/core/SingletonMonoDontDestroy.h"
#include "game/ui/BaseUI.h"
#include "game/ui/IAPBannerUI.h"
#include "game/ui/MarketingUI.h"
#include "game/ui/StoreUI.h"
#include "game/ui/UIButton.h"

namespace paw {
class Button;
}

namespace paw::game {

class BussinessUI;
class CheatUI;
class CommonUI;
class ExpandUI;
class GDPRUI;
class OfflineEarningUI;
class PopCurrency;
class ProductUIManager;
class StageController;
class StageUpgradeUI;
class WorldMapUI;
struct CosmeticData;

/// A screen's open time, reported when it is hidden (the publisher's session record).
struct ScreenSession {
    int StageId = 0;
    int64_t seconds = 0;
    std::string mode;
};

class UIManager final : public SingletonMonoDontDestroy<UIManager> {
public:
    // --- the main screen ---
    Ref<SceneObject> mainUI;
    Ref<SceneObject> bottomBar;
    Ref<UIButton> upgradeBtn, merchandiseBtn, cosmeticBtn, nextStageBtn;
    Ref<SceneObject> cosmeticNoti, nextStageArrow;
    Ref<UIButton> storeBtn, dailyPackBtn, starterPackBtn, settingBtn, marketingBtn, instantGoldBtn, buffTimeBtn,
        cheatBtn;
    Ref<UiText> dailyLeftTimeText, mktLeftTimeText, instantGoldText;
    Ref<SceneObject> buffTimeObj;
    Ref<UiText> txtBuffTimeFactor, txtBuffRevenueFactor, txtBuffTimeLeft;
    Ref<UiImage> progressImg;
    Ref<SceneObject> upgradeArrow, buffNotice;
    Ref<UiText> stageNameText;
    /// The product levels reached of the stage's completion level, over the progress bar.
    Ref<UiText> progressText;
    Ref<CommonUI> commonUI;
    Ref<game::PopCurrency> popCurrencyUI;

    // --- screens (null: not in this build) ---
    Ref<StoreUI> storeUI;
    Ref<BaseUI> merchandiseUI, cosmeticUI, cosmeticRewardUI, settingUI;
    Ref<MarketingUI> marketingUI;
    Ref<OfflineEarningUI> offlineUI;
    Ref<GDPRUI> gdprUI;
    Ref<StageUpgradeUI> stageUpgradeUI;
    Ref<ExpandUI> expandUI;
    Ref<WorldMapUI> worldMapUI;
    Ref<BussinessUI> bussinessUI;
    Ref<CheatUI> cheatUI;
    std::map<StoreItemType, Ref<IAPBannerUI>> packBanners;
    Ref<ProductUIManager> productUI;

    // --- marketing ---
    /// The marketing button's badge while a promotion may start, and the promoted product's
    /// picture while one runs.
    Ref<SceneObject> marketingNotify, marketingPromote;

    // --- instant offer ---
    /// Slides the instant button in ("show_instant") and out ("hide_instant").
    Ref<UiAnimation> mainUIAnim;
    Ref<UiImage> _ImgIcon;
    std::string _SprGoldIcon = "ui/icon_instant_gold", _SprGemIcon = "icons/Diamond";
    int instantTimerId = 0;
    /// The amount on offer: gold, or diamonds.
    double instantGoldCount = 0;
    bool InstantShow = false;
    bool _OnInstantGold = true;
    /// Gold offers shown since the last diamond offer.
    int _ShowInstantGoldCount = 0;
    static constexpr int kInstantGems = 10;

    /// Raised when a screen is hidden: how long it was open (the publisher's log sends it).
    Event<const ScreenSession&> ScreenSessionEnded;

    // --- entry points ---
    void OpenStageUpgrade();
    void RefreshUpgradeState();
    void OpenMerchandise(bool refreshPos);
    void OpenCosmetic(bool showEquiped);
    void OpenCosmeticReward(const CosmeticData& data, int fromType);
    void OpenStore();
    void RefreshChestSate();
    void RefreshMoneyState();
    void RefreshPiggyBank();
    void ShowIAPBanner(StoreItemType type);
    void CloseAllIAPBanners();
    void RefreshBtnPacks();
    void OpenExpandUI();
    void OpenWorldMap();
    void ShowBussinessUI(int stageId);
    void UpdateProgress(float value);
    void OpenMarketingUI();
    void ActiveMarketingButton(bool active);
    /// Registers the promotion's countdown and the marketing button's state with the timers.
    void ShowMarketingTimeText();
    /// Makes the next instant offer (gold or diamonds) and slides its button in for a while.
    void ShowInstantGoldReward();
    /// Takes any instant offer away (a stage starts).
    void FadeInstantGold();
    /// The instant button: a sponsored break for the offer as it is at the press.
    void PressInstantGold();
    /// The gold an instant offer gives on the running stage: some minutes of its production.
    static double InstantGoldAmount();
    void ShowSetting();
    /// The offline earnings screen, when the absence earned something.
    void ShowOfflineUI();
    /// The consent flow (GameUtilities::SettleConsent's rule): `onDone` at once for an answered
    /// consent or a country outside the consent list, else after the consent screen's answer.
    void ShowGDPR(const std::function<void()>& onDone);
    void PopCurrency(Vec2 fromWorld, CurrencyType type, std::function<void()> onDone);
    void RefreshCurrency();
    void RefreshCosmeticNoti();
    /// The buff button's texts: the length and the factor a watched break gives.
    void SetBuffRewardInfo();
    /// The running ad buff's countdown under the buff button, or none.
    void ShowBuffTimeText();
    /// Whether an ad buff (the buff button's) is running now.
    static bool AdBuffRunning();
    /// The buff button: a sponsored break, and the buff when it has run out.
    void PressBuff();
    void ShowBuffNotice(bool show);
    void ShowLoading(bool show);
    void ActiveUIs(int stageId);
    void ActiveAllUI();
    void ActiveUIForTutorial();
    void HidePopups();
    void EnableAdsFeature();
    void ShowCheat();

    /// The canvases: the heads-up layer, the product popups beside the stations, the screens,
    /// and the flying currency on top.
    Ref<Canvas> mainCanvas, worldPopupCanvas, popupCanvas, effectCanvas;
    /// The consent screen's canvas, over everything and over the loading screen too.
    Ref<Canvas> consentCanvas;
    /// What comes to the player unasked (the offline earnings): over the tutorial's highlight, so
    /// a step showing when it comes never hides it, and under the flying currency.
    Ref<Canvas> noticeCanvas;
    /// Whether this build has the screen behind a main-screen button.
    template <typename Screen>
    static bool HasScreen(const Ref<Screen>& screen) {
        return static_cast<bool>(screen);
    }

    /// The heights of the bars over the shop at the top (counters, name, progress) and at the
    /// bottom, in reference units.
    static constexpr float kTopBarsHeight = 330.0f;
    static constexpr float kBottomBarHeight = 290.0f;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void BuildCanvases();
    void BuildMainScreen();
    void BuildBottomBar(SceneObject& main);
    void BuildSideButtons(SceneObject& main);
    void BuildBuffTexts();
    void BuildMarketingParts();
    void BuildScreens();
    /// The store, the pack popups and the daily pack's countdown tag.
    void BuildStore();
    void BindButtons();
    void ListenToStages();
    void ListenToStage(StageController& stage);
    void ListenToMarketing(StageController& stage);
    /// Starts a promotion of `type` (the marketing screen's choice).
    void StartPromotion(ProductType type);
    /// The marketing button as it is while no promotion runs: pressable, with its badge.
    void RestoreMarketingButton();
    /// The marketing button as it is while `type` is promoted.
    void ShowPromotedProduct(ProductType type);
    /// Whether the stage rules let the marketing button show.
    bool MarketingAllowed() const;
    /// Whether the instant offer may be made here: breaks exist and the stage shows the button.
    static bool InstantOfferAllowed();
    bool InstantSlidingOut() const;
    /// The offer's hide timer ran out: the button slides out.
    void HideInstantOffer();
    /// A watched break pays `amount` of the offer's kind, as it was at the press.
    void ClaimInstantGold(bool gold, double amount);
    /// A bottom-bar button "disabled": not interactable, its icon hidden.
    static void EnableBarButton(const Ref<UIButton>& button, bool enabled);
    static void ShowButton(const Ref<UIButton>& button, bool shown);
    /// Hides buttons whose screens this build lacks and spaces the bottom bar's visible buttons.
    void ApplyMissingScreens();
    void LayoutBottomBar();
    /// Releases the tutorial's input block of the running stage when `pressed` is what it shows.
    static void ReleaseTutorialInput(const SceneObject& pressed);
    bool listening_ = false;
};

}  // namespace paw::game
