// The offline earnings screen.
#include "game/ui/OfflineEarningUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/services/AdsManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
// Offers the gold earned during an absence and pays it at most once per offer. Show turns the time
// since LastTime into capped seconds, Refresh turns those into gold and fills the texts, and the
// screen opens only if the result is above zero. Collecting goes through Close and a watched break
// through WatchBreak; both end in GetOfflineRevenue, which pays and hides. The state they share is
// open_, which guards the payment, and offerSerial_, which ties a break's reward to its offer.
void PlaySound(AudioType type) {
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlaySound(type);
}

// A boost factor as the screen writes it: "x1.5", "x1", at most two decimals.
std::string Factor(double value) { return fmt::format("x{}", std::round(value * 100.0) / 100.0); }

// A boost's name over its factor, in a tag.
UiText& BoostTag(SceneObject& panel, const std::string& name, const std::string& caption, float x) {
    SceneObject& tag = UiFactory::Node(panel, name, {{0.5f, 1.0f}, {x, -560}, {360, 120}});
    UiFactory::Image(tag, "ui/slot").raycastTarget = false;
    UiFactory::Label(tag, "Name", caption, 32, {{0.5f, 1.0f}, {0, -10}, {340, 44}}, TextAlign::Center, UiColors::Muted);
    return UiFactory::Label(tag, "Value", "x1", 44, {{0.5f, 0.0f}, {0, 10}, {340, 56}});
}
}  // namespace

OfflineEarningUI& OfflineEarningUI::Build(SceneObject& parent) {
    SceneObject& root = UiFactory::Fill(parent, "OfflineEarningUI");
    auto* ui = root.AddComponent<OfflineEarningUI>();
    ui->UIName = "OfflineEarningUI";
    Ref<OfflineEarningUI> self(ui);
    // Every plain way out shares this lambda: the background, the corner button and the Collect
    // button all pay the single amount. If more than one of them fires, the later call finds the
    // offer closed and only hides the screen.
    auto collect = [self] {
        if (self) self->Close(false);
    };
    UiDialog dialog = UiFactory::Dialog(root, {900, 1000}, {0, 0}, "While you were away", collect, collect);
    ui->closeBg = Ref<Button>(dialog.background);
    SceneObject& panel = *dialog.panel;

    UiFactory::Label(panel, "Caption", "Your shop kept selling", 40, {{0.5f, 1.0f}, {0, -140}, {800, 56}},
                     TextAlign::Center, UiColors::Muted);
    SceneObject& amount = UiFactory::Node(panel, "Revenue", {{0.5f, 1.0f}, {0, -210}, {640, 140}});
    UiFactory::Image(amount, "ui/slot").raycastTarget = false;
    UiFactory::Picture(amount, "Icon", "icons/Gold", {{0.0f, 0.5f}, {30, 0}, {110, 110}});
    ui->revenueText =
        Ref<UiText>(&UiFactory::Label(amount, "RevenueText", "0", 80, {{1.0f, 0.5f}, {-30, 0}, {460, 110}}));

    // The time counted, on a bar filled up to the cap.
    UiFactory::Picture(panel, "TimeIcon", "ui/icon_time", {{0.5f, 1.0f}, {-380, -400}, {52, 52}, Vec2{0.0f, 0.5f}});
    ui->timeText =
        Ref<UiText>(&UiFactory::Label(panel, "TimeText", "00h00m00s", 40,
                                      {{0.5f, 1.0f}, {-316, -400}, {330, 56}, Vec2{0.0f, 0.5f}}, TextAlign::Left));
    ui->limitTextTime = Ref<UiText>(&UiFactory::Label(panel, "LimitText", "Max 03h00m00s", 36,
                                                      {{0.5f, 1.0f}, {380, -400}, {380, 56}, Vec2{1.0f, 0.5f}},
                                                      TextAlign::Right, UiColors::Muted, false));
    SceneObject& bar = UiFactory::Node(panel, "Progress", {{0.5f, 1.0f}, {0, -450}, {760, 44}});
    UiFactory::Image(bar, "ui/bar_bg").raycastTarget = false;
    UiImage& fill = UiFactory::Image(UiFactory::Fill(bar, "Fill", 6), "ui/bar_fill");
    fill.type = UiImageType::Filled;
    fill.raycastTarget = false;
    ui->progressTime = Ref<UiImage>(&fill);

    ui->offlineTimeIncreaseText = Ref<UiText>(&BoostTag(panel, "TimeBoost", "Time boost", -195));
    ui->offlineGoldIncreaseText = Ref<UiText>(&BoostTag(panel, "GoldBoost", "Gold boost", 195));

    ui->exitBtn = Ref<UIButton>(&UiFactory::MakeUIButton(panel, "CollectBtn", "btn_green",
                                                         {{0.5f, 0.0f}, {-215, 110}, {380, 130}}, "Collect", 48));
    ui->exitBtn->AddListener(GameUtilities::Guarded(collect));
    // The close button on the panel's corner collects too: closing never throws the gold away.
    dialog.close->AddListener(GameUtilities::Guarded(collect));
    ui->x2RevenueBtn = Ref<UIButton>(&UiFactory::MakeUIButton(
        panel, "X2RevenueBtn", "btn_orange", {{0.5f, 0.0f}, {215, 110}, {380, 130}}, "Collect x2", 48));
    ui->x2RevenueBtn->AddListener(GameUtilities::Guarded([self] {
        if (self) self->WatchBreak();
    }));
    UiFactory::Label(panel, "X2Hint", "x2 after a short sponsored break", 30, {{0.5f, 0.0f}, {215, 50}, {420, 44}},
                     TextAlign::Center, UiColors::Muted, false);

    root.SetActive(false);
    return *ui;
}

// Prices are per minute and the absence is in seconds, hence the 60. A price sum of 30 over 7200
// seconds with a factor of 1.5 gives 0.5 × 7200 × 1.5 = 5400 gold. Very short absences can round
// to 0, which Show treats as nothing to offer.
double OfflineEarningUI::OfflineRevenue(double priceSum, int64_t counted, double goldFactor) {
    return std::nearbyint(priceSum / 60.0 * static_cast<double>(counted) * goldFactor);
}

void OfflineEarningUI::Show() {
    GameManager* gm = GameManager::Existing();
    if (!gm) return;
    const GameData& data = gm->GameDataTree();
    // The boost multiplies the base cap and the cast drops any part of a second: a base of 10800
    // with a factor of 1.5 gives 16200. It is worked out at each Show, so a boost raised since the
    // last one counts.
    cap_ = static_cast<int64_t>(GameUtilities::MerchandiseValue(MerchandiseType::IncreaseOfflineTime) *
                                static_cast<float>(Constants::OFFLINE_TIME));
    // A device clock set back would make the difference negative; it then counts as no absence.
    const int64_t away = std::max<int64_t>(0, Clock::UnixNow() - data.LastTime);
    // An absence while the offer is still open adds to it instead of replacing it.
    counted_ = std::min(cap_, (open_ ? counted_ : 0) + away);
    // Refresh reads cap_ and counted_, so both must be set before it, and it sets the
    // offlineRevenue tested below. With a cap of 10800, an open offer of 9000 seconds and 3600
    // more away, it works from 10800, not 12600.
    Refresh();
    // An offer already open has just had its figures updated and keeps its serial, so a break
    // being watched for it still pays, and pays the new amount.
    if (open_ || offlineRevenue <= 0.0) return;
    open_ = true;
    ++offerSerial_;
    ShowScreen();
}

void OfflineEarningUI::Refresh() {
    const GameManager* gm = GameManager::Existing();
    if (!gm) return;
    double priceSum = 0.0;
    // Each product counts once, by its current ProductCost. Prices and boosts are read now, not as
    // they stood when the player left.
    for (const ProductData& product : gm->GameDataTree().CurrentStage.CurrentProducts) priceSum += product.ProductCost;
    const double gold = GameUtilities::MerchandiseValue(MerchandiseType::IncreaseGoldOffline);
    offlineRevenue = OfflineRevenue(priceSum, counted_, gold);

    if (UiText* t = offlineGoldIncreaseText.Get()) t->text = Factor(gold);
    if (UiText* t = offlineTimeIncreaseText.Get())
        t->text = Factor(GameUtilities::MerchandiseValue(MerchandiseType::IncreaseOfflineTime));
    if (UiText* t = limitTextTime.Get()) t->text = "Max " + GameUtilities::LeftTimeToString(static_cast<int>(cap_));
    if (UiText* t = timeText.Get()) t->text = GameUtilities::LeftTimeToString(static_cast<int>(counted_));
    // The share of the cap used: 5400 of 10800 seconds fills half the bar. A cap of zero leaves it
    // empty instead of dividing by zero.
    if (UiImage* fill = progressTime.Get())
        fill->fillAmount = cap_ > 0 ? static_cast<float>(counted_) / static_cast<float>(cap_) : 0.0f;
    if (UiText* t = revenueText.Get()) t->text = GameUtilities::ConvertGold(offlineRevenue);
    // The doubled offer needs a break to watch: without ads the button would do nothing.
    if (UIButton* x2 = x2RevenueBtn.Get()) x2->object().SetActive(AdsManager::Existing() != nullptr);
}

void OfflineEarningUI::WatchBreak() {
    AdsManager* ads = AdsManager::Existing();
    UIButton* x2 = x2RevenueBtn.Get();
    if (!ads || !x2 || !open_) return;
    PlaySound(AudioType::ButtonOpen);
    Ref<OfflineEarningUI> self(this);
    // Taken by value now, because the offer may change during the break. If offer 3 is collected
    // meanwhile and offer 4 opens, open_ is true again and only the serial tells them apart.
    const int serial = offerSerial_;
    ads->ShowRewardVideo(AdsManager::kOfflineEarn, x2->object().name(), [self, serial] {
        AsyncDispatcher::Dispatcher([self, serial] {
            // A reward for an offer already collected (or replaced) pays nothing.
            if (self && self->open_ && self->offerSerial_ == serial) self->GetOfflineRevenue(true);
        });
    });
}

void OfflineEarningUI::Close(bool isDouble) {
    PlaySound(AudioType::ButtonClose);
    GetOfflineRevenue(isDouble);
}

void OfflineEarningUI::GetOfflineRevenue(bool isDouble) {
    if (!open_) {
        Hide();
        return;
    }
    // Closed before anything is paid, so a call that comes back here during the payment finds no
    // open offer and cannot pay again. The amount has to be read before offlineRevenue is cleared.
    open_ = false;
    const double amount = isDouble ? offlineRevenue * 2.0 : offlineRevenue;
    offlineRevenue = 0.0;
    counted_ = 0;
    if (GameManager* gm = GameManager::Existing()) {
        gm->AddPlayerCurrency(CurrencyType::Gold, amount);
        gm->services().LogEarn("Gold", amount, "Offline Revenue");
        // Saved after the gold is added, so the save includes it.
        gm->SaveGameData();
    }
    Hide();
}

}  // namespace paw::game
