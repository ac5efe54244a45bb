// Which main-screen controls a stage and the tutorial's progress make available.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "game/core/DeveloperMode.h"
#include "game/core/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/CheatUI.h"
#include "game/ui/CommonUI.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UIManager.h"

namespace paw::game {

namespace {
// With no GameManager yet, the pack counts as not bought, so a missing manager never hides the
// starter button through this check.
bool StarterPackBought() {
    const GameManager* gm = GameManager::Existing();
    if (!gm) return false;
    const auto& bought = gm->GameDataTree().ProductBoughtIds;
    return std::find(bought.begin(), bought.end(), "starter_pack") != bought.end();
}

// Gives 0 without a GameManager, which the stage 5 rule reads as too few products, so the
// marketing button stays hidden.
int UnlockedProducts() {
    const GameManager* gm = GameManager::Existing();
    return gm ? static_cast<int>(gm->GameDataTree().CurrentStage.CurrentProducts.size()) : 0;
}
}  // namespace

void UIManager::ShowButton(const Ref<UIButton>& button, bool shown) {
    if (UIButton* b = button.Get()) b->object().SetActive(shown);
}

// Locks or unlocks a bottom bar button without hiding it: the object stays active, so
// LayoutBottomBar still gives it a slot. Its first child is switched along with it; a button
// without children only changes its interactable state.
void UIManager::EnableBarButton(const Ref<UIButton>& button, bool enabled) {
    UIButton* b = button.Get();
    if (!b) return;
    b->SetInteractable(enabled);
    if (b->object().childCount() > 0) b->object().child(0)->SetActive(enabled);
}

// Turns on everything the stage rules govern, whatever the step. ActiveUIs uses it as a starting
// point and then takes controls away, so a control added here also needs a look at the branches
// for stages 2 to 5.
void UIManager::ActiveAllUI() {
    if (CommonUI* counters = commonUI.Get())
        if (SceneObject* diamonds = counters->diamondCounter.Get()) diamonds->SetActive(true);
    if (SceneObject* bar = bottomBar.Get()) bar->SetActive(true);
    for (auto* b : {&merchandiseBtn, &cosmeticBtn, &upgradeBtn}) EnableBarButton(*b, true);
    for (auto* b : {&storeBtn, &marketingBtn, &settingBtn, &instantGoldBtn, &buffTimeBtn, &starterPackBtn})
        ShowButton(*b, true);
}

void UIManager::ActiveUIs(int stageId) {
    const int step = TutorialGate::Step();
    // Stage 0 and negative ids get the first stage's rules too. The diamond counter is hidden only
    // here; from stage 2 on, ActiveAllUI brings it back.
    if (stageId <= 1) {
        if (CommonUI* counters = commonUI.Get())
            if (SceneObject* diamonds = counters->diamondCounter.Get()) diamonds->SetActive(false);
        if (SceneObject* bar = bottomBar.Get()) bar->SetActive(step >= TutorialGate::kBottomBarStep);
        EnableBarButton(merchandiseBtn, false);
        EnableBarButton(cosmeticBtn, false);
        EnableBarButton(upgradeBtn, step >= TutorialGate::kBottomBarStep);
        for (auto* b : {&storeBtn, &marketingBtn, &settingBtn, &instantGoldBtn, &buffTimeBtn, &starterPackBtn})
            ShowButton(*b, false);
    } else {
        // Must come before the stage branches, since it would undo whatever they hide. Stages
        // above 5 match no branch and keep the full set, subject to the checks at the end.
        ActiveAllUI();
        if (stageId == 2) {
            EnableBarButton(cosmeticBtn, false);
            // The comparison is strict: during kMerchandiseStep itself the merchandise button is
            // still locked and both boost buttons are hidden; they open from the next step on.
            bool afterBoosts = step > TutorialGate::kMerchandiseStep;
            EnableBarButton(merchandiseBtn, afterBoosts);
            ShowButton(instantGoldBtn, afterBoosts);
            ShowButton(buffTimeBtn, afterBoosts);
            ShowButton(storeBtn, false);
            ShowButton(marketingBtn, false);
            ShowButton(starterPackBtn, false);
        } else if (stageId == 3) {
            EnableBarButton(cosmeticBtn, false);
            ShowButton(storeBtn, false);
            ShowButton(marketingBtn, false);
            ShowButton(starterPackBtn, false);
        } else if (stageId == 4) {
            EnableBarButton(cosmeticBtn, step > TutorialGate::kCosmeticStep);
            ShowButton(marketingBtn, false);
            ShowButton(starterPackBtn, step > TutorialGate::kAllUiStep);
        } else if (stageId == 5 && UnlockedProducts() <= 3) {
            ShowButton(marketingBtn, false);
        }
    }
    if (StarterPackBought()) ShowButton(starterPackBtn, false);
    RefreshBtnPacks();
    // Runs last because the rules above show buttons without asking whether their screen exists;
    // this call has the final word and then spaces the bar.
    ApplyMissingScreens();
}

// Only ever unlocks on behalf of the tutorial: a step not yet passed leaves its control as it was.
// Each check stands alone, so a late step opens the earlier controls as well.
void UIManager::ActiveUIForTutorial() {
    const int step = TutorialGate::Step();
    if (step > TutorialGate::kLevelUpStep) {
        if (SceneObject* bar = bottomBar.Get()) bar->SetActive(true);
        EnableBarButton(upgradeBtn, true);
    }
    if (step > TutorialGate::kExpandStep) EnableBarButton(merchandiseBtn, true);
    if (step > TutorialGate::kCosmeticStep) EnableBarButton(cosmeticBtn, true);
    if (step > TutorialGate::kAllUiStep) ActiveAllUI();
    ApplyMissingScreens();
}

// A button stays hidden while this build lacks what it opens: never a button that does nothing.
void UIManager::ApplyMissingScreens() {
    const std::pair<Ref<UIButton>*, bool> needs[] = {
        {&merchandiseBtn, HasScreen(merchandiseUI)},
        {&cosmeticBtn, HasScreen(cosmeticUI)},
        {&storeBtn, HasScreen(storeUI)},
        {&marketingBtn, HasScreen(marketingUI)},
        {&settingBtn, HasScreen(settingUI)},
        // Both pay through a rewarded break; the instant button shows only while an offer is up
        // (or sliding out).
        {&instantGoldBtn, InstantOfferAllowed() && (InstantShow || InstantSlidingOut())},
        {&buffTimeBtn, AdsManager::Existing() != nullptr},
        {&starterPackBtn, HasScreen(packBanners[StoreItemType::StarterPack])},
        {&dailyPackBtn, HasScreen(packBanners[StoreItemType::DailyPack])},
        {&cheatBtn, DeveloperMode::enabled && HasScreen(cheatUI)},
    };
    // The table only hides. A button whose entry is true is left alone, so one that a stage rule
    // has hidden stays hidden.
    for (const auto& [button, available] : needs)
        if (!available) ShowButton(*button, false);
    // Has to follow the loop, because a bar button hidden there gives up its slot.
    LayoutBottomBar();
}

void UIManager::LayoutBottomBar() {
    // Collects the buttons in their left-to-right order. The next-stage button shares the row and
    // takes part only while active.
    std::vector<UIButton*> shown;
    for (auto* b : {&upgradeBtn, &merchandiseBtn, &cosmeticBtn, &nextStageBtn})
        if (UIButton* button = b->Get(); button && button->object().activeSelf()) shown.push_back(button);
    // Evenly spaced over the bar's width, centred, at most 250 apart.
    const float spacing = shown.size() > 1 ? std::min(250.0f, 900.0f / static_cast<float>(shown.size() - 1)) : 0.0f;
    // Half the row's width to the left of the centre. Four buttons: spacing is min(250, 900 / 3) =
    // 250 and start is -375, giving -375, -125, 125 and 375. A lone button has spacing 0 and sits
    // at 0.
    const float start = -spacing * static_cast<float>(shown.size() - 1) / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* rect = shown[i]->object().GetComponent<UiRect>())
            rect->anchoredPosition.x = start + spacing * static_cast<float>(i);
}

}  // namespace paw::game
