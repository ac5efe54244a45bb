// The revenue-buff button of the main screen: what a watched break gives (its length and factor),
// the break it asks for, and the running buff's countdown under it.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/config/RewardData.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
/// A number rounded to `places` decimals (half to even), written without trailing zeros.
std::string Rounded(double value, int places) {
    const double scale = std::pow(10.0, places);
    std::string text = fmt::format("{:.{}f}", std::nearbyint(value * scale) / scale, places);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

}  // namespace

bool UIManager::AdBuffRunning() {
    const GameManager* gm = GameManager::Existing();
    if (!gm) return false;
    const auto& buffs = gm->GameDataTree().BuffRevenue;
    return std::any_of(buffs.begin(), buffs.end(),
                       [](const BuffRevenueData& b) { return b.BuffType == RewardType::AdsRewardRevenue; });
}

void UIManager::BuildBuffTexts() {
    UIButton* button = buffTimeBtn.Get();
    if (!button) return;
    SceneObject& b = button->object();
    // The factor on a badge at the button's upper left, the length on a tag below it.
    SceneObject& badge = UiFactory::Node(b, "FactorBadge", {{0.0f, 1.0f}, {4, -4}, {72, 46}});
    UiFactory::Image(badge, "ui/tag").raycastTarget = false;
    txtBuffTimeFactor = Ref<UiText>(&UiFactory::Label(badge, "Factor", "x2", 32, {{0.5f, 0.5f}, {0, 0}, {64, 40}},
                                                      TextAlign::Center, UiColors::Light));
    SceneObject& tag = UiFactory::Node(b, "BuffTime", {{0.5f, 0.0f}, {0, -34}, {170, 52}});
    UiFactory::Image(tag, "ui/tag").raycastTarget = false;
    txtBuffRevenueFactor = Ref<UiText>(&UiFactory::Label(tag, "Length", "+5m", 32, {{0.5f, 0.5f}, {0, 0}, {150, 44}},
                                                         TextAlign::Center, UiColors::Light));
    SceneObject& left = UiFactory::Node(b, "BuffLeft", {{0.5f, 0.0f}, {0, -34}, {170, 52}});
    UiFactory::Image(left, "ui/tag", UiColors::Green).raycastTarget = false;
    txtBuffTimeLeft = Ref<UiText>(
        &UiFactory::Label(left, "Left", "", 32, {{0.5f, 0.5f}, {0, 0}, {150, 44}}, TextAlign::Center, UiColors::Light));
    buffTimeObj = Ref<SceneObject>(&left);
    left.SetActive(false);
}

void UIManager::SetBuffRewardInfo() {
    const double minutes = GameUtilities::MerchandiseValue(MerchandiseType::IncreaseBuffTime) * 300.0 / 60.0;
    const double factor = GameUtilities::MerchandiseValue(MerchandiseType::IncreaseGoldBuffRate) + 2.0;
    if (UiText* t = txtBuffRevenueFactor.Get()) t->text = "+" + Rounded(minutes, 2) + "m";
    if (UiText* t = txtBuffTimeFactor.Get()) t->text = "x" + Rounded(factor, 1);
}

void UIManager::PressBuff() {
    AdsManager* ads = AdsManager::Existing();
    UIButton* button = buffTimeBtn.Get();
    if (!ads || !button) return;
    ads->ShowRewardVideo(AdsManager::kBuffRevenue, button->object().name(), [] {
        // A service may report on a thread of its own: the reward is granted on the main thread.
        AsyncDispatcher::Dispatcher([] {
            if (GameManager* gm = GameManager::Existing())
                gm->AddPlayerReward({RewardData{RewardType::AdsRewardRevenue, 1, ""}}, 1, "");
        });
    });
}

void UIManager::ShowBuffTimeText() {
    SceneObject* shown = buffTimeObj.Get();
    if (!shown) return;
    GameTimerManager* timers = GameTimerManager::Instance();
    if (!AdBuffRunning() || !timers) {
        shown->SetActive(false);
        return;
    }
    Ref<SceneObject> left = buffTimeObj;
    Ref<UiText> text = txtBuffTimeLeft;
    timers->SetBuffTime(
        [left, text](int seconds) {
            if (SceneObject* o = left.Get()) o->SetActive(true);
            if (UiText* t = text.Get()) t->text = fmt::format("{}m{}s", seconds / 60, seconds % 60);
        },
        [left] {
            if (SceneObject* o = left.Get()) o->SetActive(false);
        });
}

}  // namespace paw::game
