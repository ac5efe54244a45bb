// The offline earnings screen: the offer for an absence (each price once a minute, capped at three
// hours times the time boost, times the gold boost), collecting it once, twice it after a watched
// break, and an absence that comes while the offer is still open adding to it.
#include <gtest/gtest.h>

#include "game/meta/MerchandiseManager.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalRewardedAds.h"
#include "game/ui/OfflineEarningUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

// Sets up an absence of known length against the test clock and, where a test needs it, a provider
// of watched breaks.
class OfflineEarningUITest : public ScreenTestGame {
protected:
    // Clears the AdsManager before and after every test, because one left over from Breaks() would
    // bring the x2 button into a test that expects none.
    void SetUp() override {
        ScreenTestGame::SetUp();
        AdsManager::ResetSingleton();
    }
    void TearDown() override {
        ScreenTestGame::TearDown();
        AdsManager::ResetSingleton();
    }
    /// Stage 2 with products of price 5 and 10, last played `away` seconds before now.
    OfflineEarningUI* Away(int64_t away) {
        // The two prices sum to 15, so the offer grows by 15 gold for each counted minute. The
        // expected sums in these tests rest on that rate.
        GameData save = SaveWithProducts(2, {}, 1);
        save.CurrentStage.CurrentProducts = {Product(ProductType::Paper, 5, 2.0f),
                                             Product(ProductType::Glove, 10, 2.0f)};
        if (!StartWithScreens(save)) return nullptr;
        // Written to the running game after it has started, so the absence is exactly `away`
        // seconds when the test goes on. Nothing is offered until ShowOfflineUI is called.
        Data().LastTime = clock->Now() - away;
        return ui->offlineUI.Get();
    }
    // Gives null when the provider is of another kind, so callers assert on it. Call it before
    // ShowOfflineUI, as both tests do, so that the x2 button is there to press.
    LocalRewardedAds* Breaks() {
        auto* ads = scene->CreateObject("AdsManager")->AddComponent<AdsManager>();
        ads->InitAds();
        return dynamic_cast<LocalRewardedAds*>(ads->rewardedProvider());
    }
};

TEST_F(OfflineEarningUITest, TheOfferCountsTheAbsenceUpToTheCapTimesTheBoosts) {
    struct Case {
        int64_t away;
        float timeBoost, goldBoost;  // 0: not bought
        int64_t counted;
        double offer;
        const char *time, *limit, *timeFactor, *goldFactor;
    };
    // Two hours are 120 minutes * 15 = 1800. Five hours stop at the three-hour cap, 180 * 15 =
    // 2700. With the time boost the cap is six hours, so all five count, 300 * 15 = 4500. The gold
    // boost leaves the time alone and scales the sum, 1800 * 1.2 = 2160.
    const Case cases[] = {
        {7200, 0, 0, 7200, 1800, "02h00m00s", "Max 03h00m00s", "x1", "x1"},
        {5 * 3600, 0, 0, 10800, 2700, "03h00m00s", "Max 03h00m00s", "x1", "x1"},
        {5 * 3600, 2.0f, 0, 18000, 4500, "05h00m00s", "Max 06h00m00s", "x2", "x1"},
        {7200, 0, 1.2f, 7200, 2160, "02h00m00s", "Max 03h00m00s", "x1", "x1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        OfflineEarningUI* screen = Away(c.away);
        ASSERT_NE(screen, nullptr);
        auto* boosts = MerchandiseManager::Instance();
        // A factor of 0 skips the update, so the screen has to show x1 for a boost that was never
        // set. Boosts go in before the offer is shown.
        if (c.timeBoost > 0) boosts->UpdateAttribute(MerchandiseType::IncreaseOfflineTime, c.timeBoost);
        if (c.goldBoost > 0) boosts->UpdateAttribute(MerchandiseType::IncreaseGoldOffline, c.goldBoost);
        ui->ShowOfflineUI();
        ASSERT_TRUE(screen->IsShown());
        EXPECT_EQ(screen->CountedSeconds(), c.counted);
        EXPECT_DOUBLE_EQ(screen->offlineRevenue, c.offer);
        EXPECT_EQ(screen->timeText->text, c.time);
        EXPECT_EQ(screen->limitTextTime->text, c.limit);
        EXPECT_EQ(screen->offlineTimeIncreaseText->text, c.timeFactor);
        EXPECT_EQ(screen->offlineGoldIncreaseText->text, c.goldFactor);
        // The bar measures against the boosted cap: 18000 counted seconds of 21600 fill five
        // sixths of it.
        EXPECT_FLOAT_EQ(screen->progressTime->fillAmount,
                        static_cast<float>(c.counted) / static_cast<float>(screen->CapSeconds()));
        EXPECT_FALSE(screen->x2RevenueBtn->object().activeSelf()) << "no breaks in this build: no x2";
        // Drops the boosts before the next case; otherwise the doubled cap of the third case would
        // still apply in the fourth, which expects three hours.
        MerchandiseManager::ResetSingleton();
    }
}

TEST_F(OfflineEarningUITest, AShopWithNothingToSellOffersNothing) {
    ASSERT_NE(StartWithScreens(SaveWithProducts(2, {}, 1)), nullptr);
    // The absence is long enough to earn in a stocked shop, so the missing offer comes from the
    // shop having no products.
    Data().LastTime = clock->Now() - 7200;
    ui->ShowOfflineUI();
    EXPECT_FALSE(ui->offlineUI->IsShown());
    EXPECT_FALSE(ui->offlineUI->OfferOpen());
}

// Two ways of being paid race for one offer: the single collection comes first, and the break that
// ends later must find nothing left.
TEST_F(OfflineEarningUITest, CollectingPaysOnceAndALateBreakPaysNothing) {
    OfflineEarningUI* screen = Away(7200);
    ASSERT_NE(screen, nullptr);
    LocalRewardedAds* breaks = Breaks();
    ASSERT_NE(breaks, nullptr);
    ui->ShowOfflineUI();
    const double before = Data().CurrentStage.Gold;

    // The break starts, the offer is collected meanwhile (single), then the break runs out.
    Press(screen->x2RevenueBtn.Get());
    ASSERT_TRUE(breaks->Showing());
    // Collects through the method while the break is still showing; false asks for the single sum,
    // 1800 for two hours.
    screen->GetOfflineRevenue(false);
    EXPECT_DOUBLE_EQ(Data().CurrentStage.Gold - before, 1800.0);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_EQ(Data().LastTime, clock->Now()) << "collecting marks the absence as paid";
    // These 420 frames are enough for a break to run out, since the next test receives its double
    // payment within the same count.
    Frames(70 * 6);
    EXPECT_DOUBLE_EQ(Data().CurrentStage.Gold - before, 1800.0) << "the reward came after the offer was paid";
    // Even a direct request for the double sum pays nothing once the offer is closed.
    screen->GetOfflineRevenue(true);
    EXPECT_DOUBLE_EQ(Data().CurrentStage.Gold - before, 1800.0);
}

TEST_F(OfflineEarningUITest, AWatchedBreakPaysTwiceAndASkippedOneLeavesTheOffer) {
    OfflineEarningUI* screen = Away(7200);
    ASSERT_NE(screen, nullptr);
    LocalRewardedAds* breaks = Breaks();
    ASSERT_NE(breaks, nullptr);
    ui->ShowOfflineUI();
    ASSERT_TRUE(screen->x2RevenueBtn->object().activeSelf());
    const double before = Data().CurrentStage.Gold;

    Press(screen->x2RevenueBtn.Get());
    // Ends the break before its reward is earned; the frames that follow give a wrongly granted
    // reward time to arrive.
    breaks->Screen()->CloseEarly();
    Frames(70 * 6);
    EXPECT_TRUE(screen->IsShown()) << "a skipped break leaves the offer on screen";
    EXPECT_DOUBLE_EQ(Data().CurrentStage.Gold, before);

    // The same button is pressed again, which shows that a skipped break does not use up the
    // offer. Watched to the end, it pays 2 * 1800 = 3600.
    Press(screen->x2RevenueBtn.Get());
    Frames(70 * 6);
    EXPECT_FALSE(screen->IsShown());
    EXPECT_DOUBLE_EQ(Data().CurrentStage.Gold - before, 3600.0);
}

// Each return calls ShowOfflineUI again on an open offer, which must extend what is already
// counted instead of starting over.
TEST_F(OfflineEarningUITest, AnAbsenceWhileTheOfferIsOpenAddsToItUpToTheCap) {
    OfflineEarningUI* screen = Away(3600);
    ASSERT_NE(screen, nullptr);
    ui->ShowOfflineUI();
    ASSERT_EQ(screen->CountedSeconds(), 3600);

    // The app goes to the background for an hour with the offer open, then for two more.
    Data().LastTime = clock->Now();
    clock->Add(3600);
    ui->ShowOfflineUI();
    // The hour already on offer plus the new one is 7200 seconds, or 120 minutes * 15 = 1800 gold.
    EXPECT_EQ(screen->CountedSeconds(), 7200);
    EXPECT_DOUBLE_EQ(screen->offlineRevenue, 1800.0);
    // Moves the start of the absence to now, so the next call adds two new hours and not the hour
    // already counted.
    Data().LastTime = clock->Now();
    clock->Add(7200);
    ui->ShowOfflineUI();
    // 7200 + 7200 would be 14400, so the cap of 10800 applies to the total and not to each absence
    // by itself.
    EXPECT_EQ(screen->CountedSeconds(), 10800);

    const double before = Data().CurrentStage.Gold;
    // Leaving by the exit button collects the single sum, 180 minutes * 15 = 2700.
    Press(screen->exitBtn.Get());
    EXPECT_DOUBLE_EQ(Data().CurrentStage.Gold - before, 2700.0);
}

}  // namespace
}  // namespace paw::game::test
