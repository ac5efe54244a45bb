// The main screen's timed offers. Marketing: the screen's rows, a promotion started from it with
// its countdown and cooldown on the button, and a stage switch ending it. The instant offer: gold
// or diamonds by the diamond boost, sliding out when ignored and back a minute later, and a
// watched break paying what was on offer when it was pressed.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/Constants.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalRewardedAds.h"
#include "game/shop/ShopServices.h"
#include "game/shop/StageManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/MarketingUI.h"
#include "game/ui/MerketingItemUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

// The shop's services, with the earn reports kept.
class EarnRecorder final : public ShopServices {
public:
    struct Earn {
        std::string currency;
        double amount;
        std::string source;
    };
    std::vector<Earn> earns;
    void LogEarn(const std::string& currency, double amount, const std::string& source) override {
        earns.push_back({currency, amount, source});
    }
};

class MarketingTest : public ScreenTestGame {
protected:
    void SetUp() override {
        ScreenTestGame::SetUp();
        AdsManager::ResetSingleton();
        TutorialManager::ResetSingleton();
    }
    void TearDown() override {
        ScreenTestGame::TearDown();
        AdsManager::ResetSingleton();
        TutorialManager::ResetSingleton();
    }

    /// A game on stage 5 at tutorial step `step` with four products on sale.
    StageController* StartStageFive(int step = TutorialGate::kFinishedStep) {
        const std::vector<ProductType> sold = {ProductType::Coffee, ProductType::Cupcake, ProductType::Donut,
                                               ProductType::MilkShake};
        GameData save = SaveWithProducts(5, sold, 1);
        save.TutorialStep = step;
        return StartWithScreens(save);
    }

    /// A game on stage 3 past the tutorial, with breaks to watch and the diamond boost at
    /// `diamondRate`; the instant offers' earns are recorded.
    StageController* StartWithBreaks(float diamondRate) {
        GameData save = SaveWithProducts(3, {ProductType::Paper}, 1);
        save.TutorialStep = TutorialGate::kFinishedStep;
        StageController* stage = StartWithScreens(save);
        SetMerchandise({{MerchandiseType::IncreaseDiamondRewardRate, diamondRate}});
        EXPECT_FLOAT_EQ(GameUtilities::MerchandiseValue(MerchandiseType::IncreaseDiamondRewardRate), diamondRate);
        recorder = std::make_shared<EarnRecorder>();
        GameManager::Instance()->SetServices(recorder);
        auto* ads = scene->CreateObject("AdsManager")->AddComponent<AdsManager>();
        ads->InitAds();
        return stage;
    }

    MerketingItemUI* Entry(size_t i) const {
        MarketingUI* screen = ui->marketingUI.Get();
        return screen && i < screen->productObj.size() ? screen->productObj[i].Get() : nullptr;
    }

    /// Frames until the instant offer is up (at most two minutes).
    bool AwaitOffer() {
        return RunUntil([this] { return ui->InstantShow; }, 120.0);
    }
    /// Watches a break to its end from a press on the instant button.
    void WatchInstantBreak() {
        Press(ui->instantGoldBtn.Get());
        Frames(70 * 6);
    }

    std::shared_ptr<EarnRecorder> recorder;
    int64_t hiddenAt_ = 0;
};

TEST_F(MarketingTest, TheCentrePanelHasARowForEveryFiveProducts) {
    struct Case {
        int products, rows;
    };
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{10, 2}, Case{11, 3}})
        EXPECT_EQ(MarketingUI::Rows(c.products, 5), c.rows) << c.products;

    ASSERT_NE(StartStageFive(), nullptr);
    MarketingUI& screen = *ui->marketingUI;
    const std::vector<ProductType> six = {ProductType::Coffee,    ProductType::Cupcake,   ProductType::Donut,
                                          ProductType::MilkShake, ProductType::BubbleTea, ProductType::Coffee};
    screen.Show(six, [](ProductType) {});
    EXPECT_FLOAT_EQ(screen.popupCenter->GetComponent<UiRect>()->sizeDelta.y, 2 * MarketingUI::kCenterNativeSize.y);
    for (size_t i = 0; i < six.size(); ++i) {
        ASSERT_NE(Entry(i), nullptr);
        EXPECT_EQ(Entry(i)->object().name(), "Promotion_" + std::to_string(i));
        EXPECT_TRUE(Entry(i)->object().activeInHierarchy());
        EXPECT_FALSE(Entry(i)->productImg->sprite.empty()) << "every product shows its picture";
    }
    // The sixth starts the second row, under the first.
    EXPECT_LT(CentreOf(Entry(0)->object()).y, CentreOf(Entry(5)->object()).y);

    // Shown again with fewer: one row, the surplus hidden.
    screen.Show({ProductType::Donut, ProductType::Coffee}, [](ProductType) {});
    EXPECT_FLOAT_EQ(screen.popupCenter->GetComponent<UiRect>()->sizeDelta.y, MarketingUI::kCenterNativeSize.y);
    EXPECT_EQ(Entry(0)->productType, ProductType::Donut);
    EXPECT_FALSE(Entry(2)->object().activeSelf());
}

TEST_F(MarketingTest, APromotionCountsDownThenCoolsDownAndAStageSwitchEndsIt) {
    StageController* stage = StartStageFive();
    ASSERT_NE(stage, nullptr);
    Frames(70);
    UIButton& button = *ui->marketingBtn;
    ASSERT_TRUE(button.object().activeInHierarchy()) << "stage 5 with four products offers marketing";
    EXPECT_TRUE(ui->marketingNotify->activeSelf());

    Press(&button);
    ASSERT_TRUE(ui->marketingUI->IsShown());
    ASSERT_NE(Entry(0), nullptr);
    EXPECT_EQ(ui->marketingUI->productObj.size(), 4u) << "the products on sale, nothing else";
    const ProductType picked = Entry(1)->productType;
    const int64_t start = clock->Now();
    Press(Entry(1)->button.Get());
    EXPECT_FALSE(ui->marketingUI->IsShown());
    EXPECT_EQ(Data().PromoteProduct, picked);
    EXPECT_EQ(stage->OutstandingProduct(), picked);
    EXPECT_NEAR(static_cast<double>(Data().PromoteTime - start), Constants::PROMOTION_TIME, 1.0);
    EXPECT_NEAR(static_cast<double>(Data().PromoteTimeCooldown - start), Constants::PROMOTION_COOLDOWN, 1.0);
    EXPECT_FALSE(button.interactable());
    EXPECT_FALSE(ui->marketingNotify->activeSelf());
    EXPECT_TRUE(ui->marketingPromote->activeSelf());

    // The countdown under the button, in minutes and seconds.
    clock->Set(Data().PromoteTime - 61);
    Frames(70 * 2);
    EXPECT_TRUE(ui->mktLeftTimeText->object().activeInHierarchy());
    const std::string& left = ui->mktLeftTimeText->text;
    EXPECT_TRUE(left == "1m0s" || left == "0m59s" || left == "0m60s" || left == "1m1s") << left;

    // Over: the button goes until the cooldown has passed, then comes back with its badge.
    clock->Set(Data().PromoteTime + 1);
    Frames(70 * 2);
    EXPECT_FALSE(button.object().activeSelf());
    clock->Set(Data().PromoteTimeCooldown + 1);
    Frames(70 * 2);
    EXPECT_TRUE(button.object().activeSelf());
    EXPECT_TRUE(button.interactable());
    EXPECT_TRUE(ui->marketingNotify->activeSelf());
    EXPECT_FALSE(ui->marketingPromote->activeSelf());
    EXPECT_FALSE(ui->mktLeftTimeText->object().activeInHierarchy());

    // Promoted again, then the next stage: no promotion there and the button at once.
    Press(&button);
    Press(Entry(0)->button.Get());
    ASSERT_NE(Data().PromoteProduct, ProductType::None);
    StageManager::Instance()->NextStage();
    ASSERT_TRUE(RunUntil([] { return StageManager::Current() && StageManager::Current()->StageId() == 6; }, 10));
    Frames(70 * 3);
    EXPECT_EQ(Data().PromoteProduct, ProductType::None);
    EXPECT_EQ(StageManager::Current()->OutstandingProduct(), ProductType::None);
    EXPECT_LE(Data().PromoteTimeCooldown, clock->Now());
    // Nothing is on sale on the new stage yet: nothing to promote, so no button until there is.
    EXPECT_FALSE(button.object().activeInHierarchy());
    const ProductType first = StageManager::Current()->StageConfig().products.front().product;
    Data().CurrentStage.CurrentProducts.push_back(Product(first, 5, 2.0f));
    Frames(70 * 2);
    EXPECT_TRUE(button.object().activeInHierarchy());
    EXPECT_TRUE(button.interactable());
    EXPECT_FALSE(ui->mktLeftTimeText->object().activeInHierarchy());
}

TEST_F(MarketingTest, AGameStartedInACooldownOffersNoPromotion) {
    const std::vector<ProductType> sold = {ProductType::Coffee, ProductType::Cupcake, ProductType::Donut,
                                           ProductType::MilkShake};
    GameData save = SaveWithProducts(5, sold, 1);
    save.TutorialStep = TutorialGate::kFinishedStep;
    save.PromoteTime = clock->Now() - 10;
    save.PromoteTimeCooldown = clock->Now() + 3600;
    ASSERT_NE(StartWithScreens(save), nullptr);
    EXPECT_FALSE(ui->marketingBtn->object().activeSelf());
}

TEST_F(MarketingTest, TheTutorialLeadsToTheButtonThenToTheFirstProduct) {
    ASSERT_NE(StartStageFive(1021), nullptr);
    auto* tutorial = scene->CreateObject("TutorialManager")->AddComponent<TutorialManager>();
    Frames(1);
    auto settle = [&] { return RunUntil([&] { return tutorial->Settled(); }, 3.0); };
    auto pressHole = [&] {
        Rect hole = tutorial->HoleOnScreen();
        Input::QueueTap({hole.x + hole.w * 0.5f, hole.y + hole.h * 0.5f});
        Frames(1);
    };
    tutorial->TriggerTutorial(0.0f);  // as when the fourth product's box opens
    ASSERT_TRUE(settle());
    EXPECT_EQ(tutorial->Target(), &ui->marketingBtn->object());
    pressHole();
    EXPECT_EQ(Data().TutorialStep, 1022);
    ASSERT_TRUE(ui->marketingUI->IsShown());
    // The screen's first product, three quarters of a second after it opened.
    ASSERT_TRUE(settle());
    ASSERT_NE(Entry(0), nullptr);
    EXPECT_EQ(tutorial->Target(), &Entry(0)->object());
    const ProductType first = Entry(0)->productType;
    pressHole();
    EXPECT_EQ(Data().TutorialStep, TutorialGate::kFinishedStep);
    EXPECT_EQ(Data().PromoteProduct, first);
    EXPECT_FALSE(ui->marketingUI->IsShown());
    EXPECT_FALSE(tutorial->IsShowTutorial);
}

TEST_F(MarketingTest, WithoutTheDiamondBoostEveryOfferIsGoldAndAnIgnoredOneComesBackAMinuteLater) {
    ASSERT_NE(StartWithBreaks(0.0f), nullptr);
    SceneObject& button = ui->instantGoldBtn->object();
    EXPECT_FALSE(button.activeSelf()) << "no offer yet: no button";
    int64_t shownAt = 0;
    for (int offer = 0; offer < 4; ++offer) {
        SCOPED_TRACE(offer);
        ASSERT_TRUE(AwaitOffer());
        if (shownAt != 0) {
            EXPECT_NEAR(static_cast<double>(clock->Now() - hiddenAt_), Constants::INSTANT_COOLDOWN, 1.0);
        }
        shownAt = clock->Now();
        EXPECT_TRUE(ui->_OnInstantGold);
        EXPECT_GT(ui->instantGoldCount, 0.0);
        EXPECT_EQ(ui->instantGoldText->text, "+" + GameUtilities::ConvertGold(ui->instantGoldCount));
        EXPECT_EQ(ui->_ImgIcon->sprite, ui->_SprGoldIcon);
        Frames(35);
        EXPECT_TRUE(button.activeInHierarchy());
        // Ignored: it slides out after fifteen seconds.
        ASSERT_TRUE(RunUntil([this] { return !ui->InstantShow; }, 20));
        EXPECT_NEAR(static_cast<double>(clock->Now() - shownAt), Constants::INSTANT_HIDE_TIME, 1.0);
        hiddenAt_ = clock->Now();
        Frames(35);
        EXPECT_FALSE(button.activeSelf()) << "slid out and hidden";
    }
    EXPECT_EQ(ui->_ShowInstantGoldCount, 4);
}

TEST_F(MarketingTest, AWatchedGoldOfferPaysExactlyWhatItShowed) {
    StageController* stage = StartWithBreaks(0.0f);
    ASSERT_NE(stage, nullptr);
    ASSERT_TRUE(AwaitOffer());
    // Five minutes of the shop's production: price × 300 × open places / (time + 10).
    const ProductData& paper = Data().CurrentStage.CurrentProducts.front();
    const double expected =
        std::nearbyint(paper.ProductCost * static_cast<double>(stage->CostFactorOf(paper.ProductType)) * 300.0 *
                       stage->ProductWorktop(paper.ProductType) /
                       (paper.ProductTime * static_cast<double>(stage->TimeFactorOf(paper.ProductType)) + 10.0));
    ASSERT_GT(stage->ProductWorktop(paper.ProductType), 0);
    EXPECT_DOUBLE_EQ(ui->instantGoldCount, expected);

    const double shown = ui->instantGoldCount;
    const double before = Gold();
    const int claimed = Data().InstantGoldShowCount;
    recorder->earns.clear();
    WatchInstantBreak();
    EXPECT_DOUBLE_EQ(Gold() - before, shown);
    EXPECT_EQ(Data().InstantGoldShowCount, claimed + 1);
    EXPECT_FALSE(ui->InstantShow);
    ASSERT_EQ(recorder->earns.size(), 1u);
    EXPECT_EQ(recorder->earns[0].currency, "Gold");
    EXPECT_EQ(recorder->earns[0].source, "Instant Gold Ads");
    EXPECT_DOUBLE_EQ(recorder->earns[0].amount, shown);
    Frames(70);
    EXPECT_FALSE(ui->instantGoldBtn->object().activeSelf());
}

TEST_F(MarketingTest, TheBreakPaysTheOfferAsItWasPressedOnce) {
    ASSERT_NE(StartWithBreaks(0.0f), nullptr);
    ASSERT_TRUE(AwaitOffer());
    const double pressedGold = ui->instantGoldCount;
    const double before = Gold();
    const int diamonds = Data().Diamond;
    Press(ui->instantGoldBtn.Get());
    // While the break runs the offer turns into a diamond one.
    ui->_OnInstantGold = false;
    ui->instantGoldCount = UIManager::kInstantGems;
    Frames(70 * 6);
    EXPECT_DOUBLE_EQ(Gold() - before, pressedGold);
    EXPECT_EQ(Data().Diamond, diamonds);
    Frames(70 * 6);
    EXPECT_DOUBLE_EQ(Gold() - before, pressedGold) << "paid once";
}

TEST_F(MarketingTest, ADiamondOfferPaysTenDiamondsAndKeepsTheTimeItAppeared) {
    ASSERT_NE(StartWithBreaks(1.0f), nullptr);
    ASSERT_TRUE(AwaitOffer());
    EXPECT_FALSE(ui->_OnInstantGold);
    EXPECT_EQ(ui->instantGoldText->text, "+10");
    EXPECT_EQ(ui->_ImgIcon->sprite, ui->_SprGemIcon);
    const int64_t appeared = Data().InstantGoldShowTime;
    const int diamonds = Data().Diamond;
    recorder->earns.clear();
    WatchInstantBreak();
    EXPECT_EQ(Data().Diamond, diamonds + UIManager::kInstantGems);
    EXPECT_EQ(Data().InstantGoldShowTime, appeared);
    ASSERT_EQ(recorder->earns.size(), 1u);
    EXPECT_EQ(recorder->earns[0].source, "Instant Gem Ads");
    EXPECT_FALSE(ui->InstantShow);
}

}  // namespace
}  // namespace paw::game::test
