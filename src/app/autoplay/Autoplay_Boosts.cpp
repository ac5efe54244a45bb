// The bot's use of the boosts: it sits through sponsored breaks, collects offline earnings (twice
// them when a break is there to watch), and keeps the revenue buff running.
#include <algorithm>

#include "app/autoplay/Autoplay.h"
#include "app/autoplay/ScreenTaps.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/ui/OfflineEarningUI.h"
#include "game/ui/UIManager.h"

namespace paw::app {

using namespace paw::game;

namespace {
bool AdBuffRunning() {
    const GameManager* gm = GameManager::Existing();
    if (!gm) return false;
    const auto& buffs = gm->GameDataTree().BuffRevenue;
    return std::any_of(buffs.begin(), buffs.end(),
                       [](const BuffRevenueData& b) { return b.BuffType == RewardType::AdsRewardRevenue; });
}

bool ClickIfShown(const Ref<UIButton>& button) {
    const UIButton* b = button.Get();
    return b && b->object().activeInHierarchy() && ScreenTaps::Click(b->object());
}
}  // namespace

bool Autoplay::UseBoosts() {
    const AdsManager* ads = AdsManager::Existing();
    // A break on screen is sat through: nothing else can be pressed meanwhile.
    if (ads && ads->RewardPending()) return true;
    UIManager* ui = UIManager::Existing();
    if (!ui) return false;
    if (OfflineEarningUI* offline = ui->offlineUI.Get(); offline && offline->IsShown())
        return ClickIfShown(offline->x2RevenueBtn) || ClickIfShown(offline->exitBtn);
    if (!AdBuffRunning() && ClickIfShown(ui->buffTimeBtn)) return true;
    return false;
}

}  // namespace paw::app
