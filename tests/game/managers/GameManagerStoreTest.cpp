// Buying from the store: suitcases by key or diamonds, the wooden suitcase's day, prices that do
// not parse, purchases for money and their first-time doubling, and the daily reset a closed game
// catches up on.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/core/Constants.h"
#include "game/managers/support/ManagerTestGame.h"

namespace paw::game::test {
namespace {

using GameManagerStore = ManagerTestGame;

// Reads the config LocalDataManager has loaded, so it is called after a boot. Rows taken from it
// are references into that config, not copies.
const StoreConfigDataList& Store() { return *LocalDataManager::Instance()->StoreConfig(); }

// An unknown id marks the test failed but still returns the first row, because a reference has to
// refer to something; rows must not be empty.
const StoreConfigData& Row(const std::vector<StoreConfigData>& rows, const std::string& id) {
    for (const StoreConfigData& row : rows)
        if (row.product_id == id) return row;
    ADD_FAILURE() << "no store row " << id;
    return rows.front();
}

// A key of the matching kind is spent before diamonds, and the other kind is left alone: without
// an iron key, 3 diamond keys stay at 3 and 120 diamonds go instead.
TEST_F(GameManagerStore, ASuitcaseTakesAKeyWhenThereIsOneElseItsDiamonds) {
    struct Case {
        const char* what;
        const char* id;
        int ironKeys, diamondKeys, diamonds;
        int ironAfter, diamondKeysAfter, diamondsAfter;
        bool opened;
    };
    // Some diamond balances sit at the edge of a price: 119 is one short of the iron suitcase's
    // 120 and must change nothing, while 300 is just enough for the diamond one and ends at 0.
    const Case cases[] = {
        {"iron with a key, though priced in diamonds", Constants::IRON_BOX_ID, 2, 0, 500, 1, 0, 500, true},
        {"iron without a key", Constants::IRON_BOX_ID, 0, 3, 500, 0, 3, 380, true},
        {"iron without a key or enough diamonds", Constants::IRON_BOX_ID, 0, 0, 119, 0, 0, 119, false},
        {"diamond with a key", Constants::DIAMOND_BOX_ID, 4, 1, 0, 4, 0, 0, true},
        {"diamond without a key", Constants::DIAMOND_BOX_ID, 0, 0, 300, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        GameData save = RunningSave(4);
        save.IronKey = c.ironKeys;
        save.DiamondKey = c.diamondKeys;
        save.Diamond = c.diamonds;
        GameManager* gm = BootWith(save);
        ASSERT_NE(gm, nullptr);
        services->Clear();
        gm->BuyStoreItem(Row(Store().suitcase, c.id), false);
        EXPECT_EQ(gm->gameData().IronKey, c.ironAfter);
        EXPECT_EQ(gm->gameData().DiamondKey, c.diamondKeysAfter);
        EXPECT_EQ(gm->gameData().Diamond, c.diamondsAfter);
        EXPECT_EQ(services->rewards.size(), c.opened ? 1u : 0u);
        const bool paidInDiamonds = c.diamondsAfter != c.diamonds;
        ASSERT_EQ(services->spends.size(), paidInDiamonds ? 1u : 0u);
        if (paidInDiamonds) {
            EXPECT_EQ(services->spends[0].source, std::string("Open ") + c.id);
        }
    }
}

// Each opening raises the day's count and sets the next time from the present: 90 seconds after
// the first and third, 1080 after the second. Of the three, only the second goes through a
// rewarded ad.
TEST_F(GameManagerStore, TheWoodenSuitcaseIsFreeThenComesAfterABreakThenAfterTheLongWait) {
    GameManager* gm = BootWith(RunningSave(4));
    ASSERT_NE(gm, nullptr);
    const StoreConfigData& wooden = Row(Store().suitcase, Constants::WOODEN_BOX_ID);
    const GameData& g = gm->gameData();

    gm->BuyStoreItem(wooden, false);
    EXPECT_EQ(services->rewards.size(), 1u) << "the first of the day at once";
    EXPECT_EQ(g.WoodenChestOpenCount, 1);
    EXPECT_EQ(g.NextTimeOpenWoodenChest, kBootTime + 90);
    EXPECT_EQ(services->Count("ShowRewardedAd"), 0);

    // Past the 90 second wait, so the sale gets as far as asking for the ad. The count stays at 1
    // until the ad's callback runs.
    clock->Set(kBootTime + 100);
    gm->BuyStoreItem(wooden, false);
    EXPECT_EQ(services->adPlacement, "WoodenChest");
    EXPECT_EQ(services->rewards.size(), 1u) << "nothing until the break was watched";
    EXPECT_EQ(g.WoodenChestOpenCount, 1);
    ASSERT_TRUE(services->adRewarded);
    // Plays the ad service's part: the suitcase is opened inside this callback, and its 1080
    // seconds count from now, kBootTime + 100.
    services->adRewarded();
    EXPECT_EQ(services->rewards.size(), 2u);
    EXPECT_EQ(g.WoodenChestOpenCount, 2);
    EXPECT_EQ(g.NextTimeOpenWoodenChest, kBootTime + 100 + 1080);

    clock->Set(kBootTime + 2000);
    gm->BuyStoreItem(wooden, false);
    EXPECT_EQ(services->Count("ShowRewardedAd"), 1) << "only the second of the day needs a break";
    EXPECT_EQ(services->rewards.size(), 3u);
    EXPECT_EQ(g.WoodenChestOpenCount, 3);
    EXPECT_EQ(g.NextTimeOpenWoodenChest, kBootTime + 2000 + 90);
    for (const auto& r : services->rewards) EXPECT_EQ(r.chestKind, 1);
}

// A balance of 1000 rules out a lack of diamonds, so a refusal can come only from the price text.
// "4.5" and "40 gems" must not be read as 4 and 40.
TEST_F(GameManagerStore, APriceInDiamondsThatIsNotAWholeNumberRefusesTheSale) {
    GameData save = RunningSave(4);
    save.Diamond = 1000;
    GameManager* gm = BootWith(save);
    ASSERT_NE(gm, nullptr);
    // A copy, so the prices written into it do not change the loaded store config.
    StoreConfigData booster = Store().booster.front();
    for (const char* price : {"", "forty", "40 gems", "-5", "4.5"}) {
        SCOPED_TRACE(price);
        booster.cost_value = price;
        // Made anew for each price, so a message logged for an earlier one cannot satisfy the
        // check.
        LogCapture log;
        gm->BuyStoreItem(booster, false);
        EXPECT_EQ(gm->gameData().Diamond, 1000);
        EXPECT_TRUE(gm->gameData().BuffRevenue.empty()) << "nothing granted";
        EXPECT_TRUE(log.Contains(booster.product_id + " not sold"));
    }
    booster.cost_value = "40";
    gm->BuyStoreItem(booster, false);
    EXPECT_EQ(gm->gameData().Diamond, 960);
    EXPECT_EQ(gm->gameData().BuffRevenue.size(), 1u);
}

// BuyStoreItem only starts a purchase for money; the grant waits for purchaseDone, which the test
// calls as the service would. A decline leaves no trace in ProductBoughtIds, so the first paid
// purchase after it is still doubled.
TEST_F(GameManagerStore, MoneyItemsAreGrantedWhenPaidAndAGemPackIsDoubledTheFirstTime) {
    GameManager* gm = BootWith(RunningSave(4));
    ASSERT_NE(gm, nullptr);
    const StoreConfigData& gems = Store().gems.front();
    const int amount = gems.rewards.front().value;
    const GameData& g = gm->gameData();
    auto buy = [&](bool paid) {
        // Cleared first, or the callback of an earlier purchase would pass the check below even if
        // no new one was requested.
        services->purchaseDone = nullptr;
        gm->BuyStoreItem(gems, false);
        EXPECT_EQ(services->purchasedId, gems.product_id);
        ASSERT_TRUE(services->purchaseDone);
        services->purchaseDone(paid);
    };

    gm->BuyStoreItem(gems, false);
    EXPECT_EQ(g.Diamond, 0) << "nothing before the service answers";
    services->purchaseDone(false);
    EXPECT_EQ(g.Diamond, 0);
    EXPECT_TRUE(g.ProductBoughtIds.empty()) << "a declined purchase is not a purchase";
    EXPECT_EQ(services->Count("RefreshMoneyState"), 0);

    buy(true);
    EXPECT_EQ(g.Diamond, 2 * amount) << "the first purchase is doubled";
    EXPECT_EQ(g.ProductBoughtIds, std::vector<std::string>{gems.product_id});
    for (const char* refresh : {"RefreshMoneyState", "RefreshBtnPacks", "RefreshChestSate", "CloseAllIAPBanners"})
        EXPECT_EQ(services->Count(refresh), 1) << refresh;
    // The id is already listed, so the pack pays once, 2 + 1 = 3 times amount, and the list does
    // not gain a second entry.
    buy(true);
    EXPECT_EQ(g.Diamond, 3 * amount);
    EXPECT_EQ(g.ProductBoughtIds.size(), 1u);

    // A pack is not doubled.
    const StoreConfigData& starter = Row(Store().special, "starter_pack");
    services->purchaseDone = nullptr;
    gm->BuyStoreItem(starter, false);
    ASSERT_TRUE(services->purchaseDone);
    services->purchaseDone(true);
    EXPECT_EQ(g.Diamond, 3 * amount + 300);
    EXPECT_EQ(g.IronKey, 3);
    EXPECT_EQ(g.ProductBoughtIds.back(), "starter_pack");
}

// Below 400 no purchase is requested, so 399 stays put even in the paid case. With 450 held the
// whole content is paid out, and the bank is emptied only once the payment is confirmed.
TEST_F(GameManagerStore, ThePiggyBankIsSoldFromFourHundredAndPaysWhatItHolds) {
    struct Case {
        int held;
        bool paid;
        int diamonds, heldAfter;
    };
    const Case cases[] = {{399, true, 0, 399}, {450, false, 0, 450}, {450, true, 450, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.held << (c.paid ? " paid" : " declined"));
        NewGame();
        GameData save = RunningSave(4);
        save.BankPigDiamond = c.held;
        GameManager* gm = BootWith(save);
        ASSERT_NE(gm, nullptr);
        gm->BuyStoreItem(Store().pig_bank, false);
        // Unset when the sale was refused before reaching the service, as with 399.
        if (services->purchaseDone) services->purchaseDone(c.paid);
        EXPECT_EQ(services->Count("RequestPurchase"), c.held >= 400 ? 1 : 0);
        EXPECT_EQ(gm->gameData().Diamond, c.diamonds);
        EXPECT_EQ(gm->gameData().BankPigDiamond, c.heldAfter);
    }
}

// A day's reset sets WoodenChestOpenCount to 0 and drops daily_pack from the bought ids, while
// starter_pack stays. LastTime decides it at boot: a minute ago is the same day, a day before
// endOfToday or a week ago is not.
TEST_F(GameManagerStore, ADayThatEndedWhileTheGameWasClosedOrAsleepIsResetAtBootAndOnResume) {
    const int64_t endOfToday = GameTimerManager::EndOfLocalDay(kBootTime);
    struct Case {
        const char* what;
        int64_t lastTime;
        bool reset;
    };
    const Case cases[] = {
        {"last played earlier today", kBootTime - 60, false},
        {"last played yesterday", endOfToday - 86400, true},
        {"last played a week ago", kBootTime - int64_t{7} * 86400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewGame();
        GameData save = RunningSave(4);
        save.LastTime = c.lastTime;
        save.WoodenChestOpenCount = 2;
        save.ProductBoughtIds = {"starter_pack", "daily_pack"};
        GameManager* gm = BootWith(save);
        ASSERT_NE(gm, nullptr);
        EXPECT_EQ(gm->gameData().WoodenChestOpenCount, c.reset ? 0 : 2);
        EXPECT_EQ(gm->gameData().ProductBoughtIds.size(), c.reset ? 1u : 2u);
        EXPECT_EQ(gm->gameData().ProductBoughtIds.front(), "starter_pack");
    }

    // Asleep over midnight: the resume resets; a nap within the day does not.
    NewGame();
    GameData save = RunningSave(4);
    save.WoodenChestOpenCount = 2;
    GameManager* gm = BootWith(save);
    ASSERT_NE(gm, nullptr);
    scene->BroadcastAppPause(true);
    clock->Set(kBootTime + 30);
    scene->BroadcastAppPause(false);
    EXPECT_EQ(gm->gameData().WoodenChestOpenCount, 2);
    scene->BroadcastAppPause(true);
    // Five seconds past the day's end, so the resume must reset without a new boot, unlike the
    // resume at kBootTime + 30.
    clock->Set(endOfToday + 5);
    scene->BroadcastAppPause(false);
    EXPECT_EQ(gm->gameData().WoodenChestOpenCount, 0);
}

}  // namespace
}  // namespace paw::game::test
