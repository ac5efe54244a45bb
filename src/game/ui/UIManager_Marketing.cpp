// The main screen's two timed offers: the marketing button (a promotion of one product, its
// countdown and its cooldown) and the instant offer that slides in now and then (gold or diamonds
// for a sponsored break).
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Clock.h"
#include "game/audio/GameAudioManager.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/LocalDataManager.h"
#include "game/core/SpriteDataAssets.h"
#include "game/core/config/RewardData.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/core/timers/TimeHelper.h"
#include "game/services/AdsManager.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/ui/MarketingUI.h"
#include "game/ui/MerketingItemUI.h"
#include "game/ui/PulseEffect.h"
#include "game/ui/TutorialGate.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

namespace paw::game {

namespace {
/// The step that shows the marketing button; the timers take the button over after it.
constexpr int kMarketingStep = 1021;
/// How far right of its place the instant button waits, off the screen's edge.
constexpr float kInstantSlide = 220.0f;
constexpr float kInstantSlideSeconds = 0.35f;
/// The minutes of production an instant gold offer is worth, in seconds.
constexpr double kInstantGoldSeconds = 300.0;

std::string ProductSprite(ProductType type) {
    const LocalDataManager* tables = LocalDataManager::Existing();
    const SpriteDataAssets* pictures = tables ? tables->SpriteDataAssets() : nullptr;
    return pictures ? pictures->GetProductSprite(type) : std::string();
}

// A text on a tag over a side button's lower edge (clear of the button below it).
UiText& TagBelow(SceneObject& button, const std::string& name, Color tint) {
    SceneObject& tag = UiFactory::Node(button, name, {{0.5f, 0.0f}, {0, -8}, {170, 50}});
    UiFactory::Image(tag, "ui/tag", tint).raycastTarget = false;
    return UiFactory::Label(tag, "Text", "", 32, {{0.5f, 0.5f}, {0, 0}, {150, 44}}, TextAlign::Center, UiColors::Light);
}

UiAnimationClip Slide(bool in) {
    UiAnimationClip clip;
    clip.showAtStart = in;
    clip.hideAtEnd = !in;
    clip.build = [in](const UiAnimation& a) {
        const Vec2 away = a.restPosition() + Vec2{kInstantSlide, 0};
        if (in)
            return std::vector<UiTweenStep>{
                {UiAnimatedValue::Position, away, a.restPosition(), kInstantSlideSeconds, Ease::OutBack, false}};
        return std::vector<UiTweenStep>{
            {UiAnimatedValue::Position, std::nullopt, away, kInstantSlideSeconds, Ease::InCubic, false}};
    };
    return clip;
}
}  // namespace

void UIManager::BuildMarketingParts() {
    if (UIButton* button = marketingBtn.Get()) {
        SceneObject& b = button->object();
        UiImage& badge = UiFactory::Picture(b, "icon_notify", "ui/badge", {{0.86f, 0.86f}, {0, 0}, {44, 44}});
        badge.object().AddComponent<PulseEffect>();
        marketingNotify = Ref<SceneObject>(&badge.object());
        // The promoted product over the button's upper left while its promotion runs.
        SceneObject& promote = UiFactory::Node(b, "icon_promote", {{0.14f, 0.84f}, {0, 0}, {76, 76}, Vec2{0.5f, 0.5f}});
        UiFactory::Image(promote, "ui/round").raycastTarget = false;
        UiFactory::Picture(promote, "Product", "", {{0.5f, 0.5f}, {0, 0}, {60, 60}});
        promote.SetActive(false);
        marketingPromote = Ref<SceneObject>(&promote);
        UiText& left = TagBelow(b, "MktLeft", UiColors::Green);
        mktLeftTimeText = Ref<UiText>(&left);
        left.object().parent()->SetActive(false);
    }
    if (UIButton* button = instantGoldBtn.Get()) {
        SceneObject& b = button->object();
        if (SceneObject* icon = b.child(0)) _ImgIcon = Ref<UiImage>(icon->GetComponent<UiImage>());
        instantGoldText = Ref<UiText>(&TagBelow(b, "Amount", Color::White()));
        auto* anim = b.AddComponent<UiAnimation>();
        anim->AddClip("show_instant", Slide(true));
        anim->AddClip("hide_instant", Slide(false));
        mainUIAnim = Ref<UiAnimation>(anim);
        b.SetActive(false);  // no offer yet
    }
}

void UIManager::ListenToMarketing(StageController& stage) {
    stage.events.Loaded.Subscribe(*this, [this](int) { FadeInstantGold(); });
    stage.events.InstantOfferDue.Subscribe(*this, [this] {
        if (!InstantShow) ShowInstantGoldReward();
    });
    stage.events.Opened.Subscribe(*this, [this](int, int) {
        // The button as the promotion's state has it now, not a tick later: a game started in a
        // cooldown must not offer a promotion for that second.
        if (const GameManager* gm = GameManager::Existing()) {
            const GameData& data = gm->GameDataTree();
            const int64_t now = Clock::UnixNow();
            if (now < data.PromoteTime) {
                ShowPromotedProduct(data.PromoteProduct);
            } else {
                RestoreMarketingButton();
                if (TutorialGate::Step() > kMarketingStep) ActiveMarketingButton(now >= data.PromoteTimeCooldown);
            }
        }
        ShowMarketingTimeText();
    });
}

// --- marketing ---------------------------------------------------------------------------------------

void UIManager::OpenMarketingUI() {
    MarketingUI* screen = marketingUI.Get();
    const StageController* stage = StageManager::Current();
    const GameManager* gm = GameManager::Existing();
    if (!screen || !stage || !gm) return;
    if (GameAudioManager* audio = GameAudioManager::Existing()) audio->PlayPopupSound();
    // Only products on sale can be promoted: the shop's own order of them.
    const auto& owned = gm->GameDataTree().CurrentStage.CurrentProducts;
    std::vector<ProductType> products;
    for (const auto& p : stage->StageConfig().products)
        if (std::any_of(owned.begin(), owned.end(), [&](const ProductData& d) { return d.ProductType == p.product; }))
            products.push_back(p.product);
    screen->Show(products, [this](ProductType type) { StartPromotion(type); });
}

void UIManager::StartPromotion(ProductType type) {
    StageController* stage = StageManager::Current();
    if (!stage) return;
    stage->PromoteProduct(type);
    if (stage->OutstandingProduct() == type) ShowPromotedProduct(type);
    if (MarketingUI* screen = marketingUI.Get()) {
        // The step highlights the first product: whichever is picked completes it.
        if (!screen->productObj.empty() && screen->productObj.front())
            ReleaseTutorialInput(screen->productObj.front()->object());
        screen->Hide();
    }
}

void UIManager::ShowPromotedProduct(ProductType type) {
    if (UIButton* button = marketingBtn.Get()) button->SetInteractable(false);
    if (SceneObject* notify = marketingNotify.Get()) notify->SetActive(false);
    if (SceneObject* promote = marketingPromote.Get()) {
        promote->SetActive(true);
        if (SceneObject* picture = promote->child(0))
            if (auto* image = picture->GetComponent<UiImage>()) image->sprite = ProductSprite(type);
    }
}

void UIManager::RestoreMarketingButton() {
    if (UIButton* button = marketingBtn.Get()) button->SetInteractable(true);
    if (SceneObject* notify = marketingNotify.Get()) notify->SetActive(true);
    if (SceneObject* promote = marketingPromote.Get()) promote->SetActive(false);
    if (UiText* text = mktLeftTimeText.Get()) text->object().parent()->SetActive(false);
}

bool UIManager::MarketingAllowed() const {
    const StageController* stage = StageManager::Current();
    const GameManager* gm = GameManager::Existing();
    if (!HasScreen(marketingUI) || !stage || !gm) return false;
    const int id = stage->StageId();
    const size_t unlocked = gm->GameDataTree().CurrentStage.CurrentProducts.size();
    // With nothing on sale there is nothing to promote: no button that opens an empty screen.
    return unlocked > 0 && (id > 5 || (id == 5 && unlocked > 3));
}

void UIManager::ActiveMarketingButton(bool active) { ShowButton(marketingBtn, active && MarketingAllowed()); }

void UIManager::ShowMarketingTimeText() {
    GameTimerManager* timers = GameTimerManager::Instance();
    if (!timers) return;
    timers->SetMarketingTime(
        [this](int seconds) {
            const GameManager* gm = GameManager::Existing();
            if (UIButton* button = marketingBtn.Get(); button && button->interactable() && gm)
                ShowPromotedProduct(gm->GameDataTree().PromoteProduct);  // a promotion from before a restart
            if (UiText* text = mktLeftTimeText.Get()) {
                text->object().parent()->SetActive(true);
                text->text = fmt::format("{}m{}s", seconds / 60, seconds % 60);
            }
        },
        [this](bool canStart) {
            if (TutorialGate::Step() > kMarketingStep) ActiveMarketingButton(canStart);
            if (const UIButton* button = marketingBtn.Get(); button && !button->interactable())
                RestoreMarketingButton();
            if (UiText* text = mktLeftTimeText.Get()) text->object().parent()->SetActive(false);
        });
}

// --- the instant offer -------------------------------------------------------------------------------

bool UIManager::InstantOfferAllowed() {
    const StageController* stage = StageManager::Current();
    return AdsManager::Existing() != nullptr && stage && stage->StageId() >= 2;
}

double UIManager::InstantGoldAmount() {
    const StageController* stage = StageManager::Current();
    const GameManager* gm = GameManager::Existing();
    if (!stage || !gm) return 0.0;
    double sum = 0.0;
    for (const ProductData& p : gm->GameDataTree().CurrentStage.CurrentProducts) {
        const double price = p.ProductCost * static_cast<double>(stage->CostFactorOf(p.ProductType));
        const double time =
            static_cast<double>(p.ProductTime) * static_cast<double>(stage->TimeFactorOf(p.ProductType));
        sum += price * kInstantGoldSeconds * stage->ProductWorktop(p.ProductType) / (time + 10.0);
    }
    // Halves to even (the default rounding mode).
    return std::nearbyint(sum *
                          static_cast<double>(GameUtilities::MerchandiseValue(MerchandiseType::IncreaseGoldReward)));
}

void UIManager::ShowInstantGoldReward() {
    GameManager* gm = GameManager::Existing();
    if (!gm || !InstantOfferAllowed()) return;
    // A shop that makes nothing yet (no product, or none with an open place) has no offer to
    // make: an offer of no gold would be a button that gives nothing, and drawing the diamond
    // chance meanwhile would make diamond offers far likelier than they are.
    const double gold = InstantGoldAmount();
    if (gold <= 0.0) return;
    if (GameUtilities::CheckShowInstantGem(_ShowInstantGoldCount)) {
        _ShowInstantGoldCount = 0;
        _OnInstantGold = false;
        instantGoldCount = kInstantGems;
    } else {
        _OnInstantGold = true;
        ++_ShowInstantGoldCount;
        instantGoldCount = gold;
    }
    if (UiImage* icon = _ImgIcon.Get()) icon->sprite = _OnInstantGold ? _SprGoldIcon : _SprGemIcon;
    if (UiText* text = instantGoldText.Get()) text->text = "+" + GameUtilities::ConvertGold(instantGoldCount);
    gm->gameData().InstantGoldShowTime = Clock::UnixNow();
    InstantShow = true;
    if (UiAnimation* anim = mainUIAnim.Get()) anim->Play("show_instant");
    TimeHelper::KillTimer(instantTimerId);
    instantTimerId = TimeHelper::SetTimer([this] { HideInstantOffer(); }, Constants::INSTANT_HIDE_TIME);
}

bool UIManager::InstantSlidingOut() const {
    const UiAnimation* anim = mainUIAnim.Get();
    return anim && anim->IsPlaying() && anim->playingClip() == "hide_instant";
}

void UIManager::HideInstantOffer() {
    TimeHelper::KillTimer(instantTimerId);
    InstantShow = false;
    if (GameManager* gm = GameManager::Existing()) gm->gameData().InstantGoldShowTime = Clock::UnixNow();
    if (UiAnimation* anim = mainUIAnim.Get()) anim->Play("hide_instant");
}

void UIManager::FadeInstantGold() { HideInstantOffer(); }

void UIManager::PressInstantGold() {
    AdsManager* ads = AdsManager::Existing();
    UIButton* button = instantGoldBtn.Get();
    if (!ads || !button || instantGoldCount <= 0) return;
    // What is on offer at the press is what the break pays, whatever shows when it ends (the
    // offer may have slid out or been replaced meanwhile).
    const bool gold = _OnInstantGold;
    const double amount = instantGoldCount;
    Ref<UIManager> self(this);
    ads->ShowRewardVideo(AdsManager::kInstantGold, button->object().name(), [self, gold, amount] {
        AsyncDispatcher::Dispatcher([self, gold, amount] {
            if (UIManager* ui = self.Get()) ui->ClaimInstantGold(gold, amount);
        });
    });
}

void UIManager::ClaimInstantGold(bool gold, double amount) {
    GameManager* gm = GameManager::Existing();
    if (!gm) return;
    TimeHelper::KillTimer(instantTimerId);
    GameData& data = gm->gameData();
    if (gold) {
        ++data.InstantGoldShowCount;
        gm->AddPlayerCurrency(CurrencyType::Gold, amount);
        gm->services().LogEarn("Gold", amount, "Instant Gold Ads");
        data.InstantGoldShowTime = Clock::UnixNow();
        gm->SaveGameData();
    } else {
        // The next offer is counted from when this one appeared.
        gm->AddPlayerReward({RewardData{RewardType::Diamond, static_cast<int>(amount), ""}}, 1, "Instant Gem Ads");
    }
    InstantShow = false;
    if (UiAnimation* anim = mainUIAnim.Get()) anim->Play("hide_instant");
}

}  // namespace paw::game
