// The store screen: the suitcases' keys, prices and Epic count, the wooden suitcase's wait and
// break, the information panel's rates, the packs on sale, a pack bought through its popup and the
// test purchase (Buy grants once, Cancel nothing), and the gem packs' first-purchase doubling.
#include <gtest/gtest.h>

#include "game/core/Constants.h"
#include "game/core/timers/GameTimerManager.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalRewardedAds.h"
#include "game/services/LocalTestPurchases.h"
#include "game/services/PurchaseManager.h"
#include "game/ui/ChestInfoUI.h"
#include "game/ui/StoreChestItem.h"
#include "game/ui/StoreMoneyItem.h"
#include "game/ui/StorePackItem.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

// Each test boots a game on a stage 4 save, opens the store, presses its buttons and reads the
// result from both the save and the widgets. Openings and purchases change the save first and the
// screen follows; where a test writes to the save itself, it calls the matching refresh before
// reading a widget. Watched breaks and payments go through local test providers, whose screens the
// tests answer as a player would. The ads and purchase managers are singletons, so they are reset
// around each test to keep one test's provider out of the next.
class StoreUITest : public ScreenTestGame {
protected:
    void SetUp() override {
        ScreenTestGame::SetUp();
        AdsManager::ResetSingleton();
        PurchaseManager::ResetSingleton();
    }
    void TearDown() override {
        ScreenTestGame::TearDown();
        AdsManager::ResetSingleton();
        PurchaseManager::ResetSingleton();
    }
    // Takes the save by value, so the tutorial step set here does not touch the caller's copy. The
    // check is EXPECT and not ASSERT, because a fatal assertion can only return from a void
    // function; after a failed start the code still runs on.
    StoreUI& Open(GameData save) {
        save.TutorialStep = 1023;
        EXPECT_NE(StartWithScreens(save), nullptr);
        ui->OpenStore();
        return *ui->storeUI;
    }
    static StoreChestItem& Chest(StoreUI& store, size_t index) { return *store.chestItems.at(index); }
    // The cast result is dereferenced at once, so this may be called only while the provider is
    // the local test one.
    static LocalTestPurchases& Payments() {
        return *dynamic_cast<LocalTestPurchases*>(PurchaseManager::Ensure()->provider());
    }
};

TEST_F(StoreUITest, TheSuitcasesShowTheirKeysOrPricesAndTheOpeningsToTheNextEpic) {
    GameData save = RunningSave(4);
    save.IronKey = 2;
    save.Diamond = 1000;
    // Every fifth opening is Epic, so four made leave one to go, and the text must hold a 1
    // between markup tags.
    save.DiamondCosmeticBoxOpen = 4;
    StoreUI& store = Open(save);
    ASSERT_TRUE(store.IsShown());
    EXPECT_EQ(Chest(store, 0).object().name(), "TravelSuitcase");
    EXPECT_EQ(Chest(store, 0).costText->text, "Free");
    // Keys held over keys needed. The diamond suitcase has no key yet, so it shows its price of
    // 300 diamonds instead.
    EXPECT_EQ(Chest(store, 1).costText->text, "2/1");
    EXPECT_EQ(Chest(store, 1).costIcon->sprite, "icons/IronKey");
    EXPECT_EQ(Chest(store, 2).costText->text, "300");
    EXPECT_EQ(Chest(store, 2).costIcon->sprite, "icons/Diamond");
    EXPECT_NE(Chest(store, 2).specialText->text.find(">1<"), std::string::npos) << Chest(store, 2).specialText->text;

    // The fifth: Epic whatever the rates, and five to go again.
    Data().DiamondKey = 1;
    // The key was written straight into the save, so the suitcases have to be told to read it
    // again.
    ui->RefreshChestSate();
    EXPECT_EQ(Chest(store, 2).costText->text, "1/1");
    // The 1000 diamonds would also cover the price of 300, so an unchanged balance proves that a
    // key is spent first.
    GameManager::Instance()->BuyStoreItem(Chest(store, 2).data, false);
    EXPECT_EQ(Data().DiamondKey, 0);
    EXPECT_EQ(Data().Diamond, 1000) << "the key pays";
    ASSERT_FALSE(Data().CosmeticData.Cosmetics.empty());
    EXPECT_EQ(Data().CosmeticData.Cosmetics.back().Rarity, CosmeticRarity::Epic);
    EXPECT_EQ(Data().DiamondCosmeticBoxOpen, 0);
    EXPECT_NE(Chest(store, 2).specialText->text.find(">5<"), std::string::npos) << Chest(store, 2).specialText->text;
    EXPECT_EQ(store.diamondKeyText->text, "0") << "the counters follow";
}

TEST_F(StoreUITest, TheWoodenSuitcaseOpensFreeThenWaitsThenNeedsAWatchedBreak) {
    StoreUI& store = Open(RunningSave(4));
    auto* ads = scene->CreateObject("AdsManager")->AddComponent<AdsManager>();
    ads->InitAds();
    StoreChestItem& wooden = Chest(store, 0);
    ChestInfoUI& info = *store.chestInfo;

    Press(wooden.chestBtn.Get());
    ASSERT_TRUE(info.IsShown()) << "the first of the day shows the panel";
    EXPECT_EQ(info.costText->text, "Free");
    EXPECT_FALSE(info.keyIcon->object().activeSelf());
    EXPECT_FALSE(info.diamondIcon->object().activeSelf());
    EXPECT_EQ(info.object().name(), "ChestInfo");
    Press(info.openBtn.Get());
    EXPECT_FALSE(info.IsShown());
    EXPECT_EQ(Data().WoodenChestOpenCount, 1);
    EXPECT_EQ(Data().CosmeticData.Cosmetics.size(), 1u);

    // 90 seconds of waiting: no presses.
    EXPECT_TRUE(wooden.waitObj->activeSelf());
    EXPECT_EQ(wooden.waitText->text, "00h01m30s");
    EXPECT_FALSE(wooden.chestBtn->interactable());
    EXPECT_TRUE(wooden.nextObjs[1]->activeSelf());
    EXPECT_EQ(wooden.currentObjs[1]->sprite, wooden.highlightSpr);
    // Moving the clock alone changes nothing on the screen; the tick after it makes the timers
    // notice that the 90 seconds are over.
    clock->Add(90);
    GameTimerManager::Instance()->Tick();
    EXPECT_FALSE(wooden.waitObj->activeSelf());
    EXPECT_TRUE(wooden.chestBtn->interactable());
    EXPECT_TRUE(wooden.keyObj->activeSelf());

    // The second: straight to a break, no panel; closed early it gives nothing.
    auto* breaks = dynamic_cast<LocalRewardedAds*>(ads->rewardedProvider());
    ASSERT_NE(breaks, nullptr);
    Press(wooden.chestBtn.Get());
    EXPECT_FALSE(info.IsShown());
    ASSERT_TRUE(breaks->Showing());
    // Leaving the break early must neither count as an opening nor use up the turn: the same
    // button starts another break below.
    breaks->Screen()->CloseEarly();
    Frames(2);
    EXPECT_EQ(Data().WoodenChestOpenCount, 1);
    Press(wooden.chestBtn.Get());
    // Nobody closes this break, so it runs to its end within these 420 frames and the suitcase
    // opens.
    Frames(70 * 6);
    EXPECT_EQ(Data().WoodenChestOpenCount, 2);
    EXPECT_EQ(Data().CosmeticData.Cosmetics.size(), 2u);
    // 1080 seconds are 18 minutes, twelve times the first wait of 90 seconds.
    EXPECT_NEAR(static_cast<double>(Data().NextTimeOpenWoodenChest - clock->Now()), 1080.0, 10.0)
        << "the third after the long wait";
}

TEST_F(StoreUITest, ThePanelShowsTheChanceOfEachRarity) {
    // The rates are running totals up to 100, so each chance is the step from the one before: 50,
    // 80 - 50 = 30, 95 - 80 = 15 and 100 - 95 = 5.
    CosmeticRarityRate rate{50, 80, 95, 100};
    EXPECT_EQ(ChestInfoUI::RatePercents(rate), (std::vector<int>{50, 30, 15, 5}));
    StoreUI& store = Open(RunningSave(4));
    store.OpenChestInfo(Chest(store, 1).data, true);
    ChestInfoUI& info = *store.chestInfo;
    // The rates share the suitcases' order, so index 1 belongs to the suitcase opened above.
    const CosmeticRarityRate& iron = LocalDataManager::Instance()->StoreConfig()->rates[1];
    const std::vector<int> percents = ChestInfoUI::RatePercents(iron);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_TRUE(info.rateRows[i]->activeSelf());
        EXPECT_EQ(info.rateTexts[i]->text, std::to_string(percents[i]) + "%");
    }
    EXPECT_TRUE(info.diamondIcon->object().activeSelf()) << "no key: its price in diamonds";
    EXPECT_FALSE(info.specialText->object().activeSelf()) << "the Epic line is the diamond suitcase's";
}

TEST_F(StoreUITest, PacksOnSaleLeaveOutWhatWasBoughtAndTheDailyPackUntilTheStarterPack) {
    StoreUI& store = Open(RunningSave(4));
    const auto& special = LocalDataManager::Instance()->StoreConfig()->special;
    // Keeps just the product ids, in the order returned, so the comparisons below check the order
    // as well as the choice.
    auto ids = [&](const std::vector<std::string>& bought) {
        std::vector<std::string> out;
        for (const auto& row : StoreUI::PacksOnSale(special, bought)) out.push_back(row.product_id);
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(ids({}), (V{"x2_revenue_pack", "remove_ads_pack", "starter_pack", "closet_pack", "epic_pack"}));
    // Buying the starter pack takes it out and lets the daily pack in at the end; once bought, the
    // daily pack goes too.
    EXPECT_EQ(ids({"starter_pack"}),
              (V{"x2_revenue_pack", "remove_ads_pack", "closet_pack", "epic_pack", "daily_pack"}));
    EXPECT_EQ(ids({"starter_pack", "daily_pack", "x2_revenue_pack"}),
              (V{"remove_ads_pack", "closet_pack", "epic_pack"}));
    EXPECT_EQ(StorePackItem::DiscountText("{0}% \nOff", 0.8f), "80% \nOff");
    // No discount gives an empty text, not 0%.
    EXPECT_EQ(StorePackItem::DiscountText("{0}%\nOff", 0.0f), "");

    // With every pack bought the section goes.
    for (const auto& row : special) Data().ProductBoughtIds.push_back(row.product_id);
    store.RefreshPacks();
    EXPECT_FALSE(store.specialObj->activeSelf());
    EXPECT_FALSE(store.specialHeader->activeSelf());
}

TEST_F(StoreUITest, APackIsBoughtThroughItsPopupAndTheTestPurchaseGrantsOnlyOnBuy) {
    StoreUI& store = Open(RunningSave(4));
    ui->ActiveUIs(4);
    StorePackItem* starter = nullptr;
    for (size_t i = 0; i < store.packItems.size(); ++i)
        if (store.packItems[i]->data.product_id == "starter_pack") {
            starter = store.packItems[i].Get();
            // The pack's page has to be in front before its button is pressed, which the
            // activeInHierarchy check below confirms.
            store.ShowPage(static_cast<int>(i));
        }
    ASSERT_NE(starter, nullptr);
    ASSERT_TRUE(starter->object().activeInHierarchy());
    Press(starter->packBtn.Get());
    IAPBannerUI& popup = *ui->packBanners.at(StoreItemType::StarterPack);
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.pack->discountText->text, "80%\nOff");

    Press(popup.pack->buyBtn.Get());
    ASSERT_TRUE(Payments().Asking());
    // Cancelling grants nothing and leaves the popup open, so the same buy button can ask again.
    Press(Payments().Screen()->cancelBtn.Get());
    EXPECT_EQ(Data().Diamond, 0) << "cancelled: nothing";
    EXPECT_TRUE(popup.IsShown());

    Press(popup.pack->buyBtn.Get());
    Press(Payments().Screen()->buyBtn.Get());
    // A second press on the same purchase must add nothing: the diamonds stay at 300, not 600, and
    // the product id is listed once.
    Press(Payments().Screen()->buyBtn.Get());
    EXPECT_EQ(Data().Diamond, 300) << "granted once";
    EXPECT_EQ(Data().IronKey, 3);
    EXPECT_EQ(Data().ProductBoughtIds, std::vector<std::string>{"starter_pack"});
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(store.diamondText->text, "300");
    EXPECT_FALSE(ui->starterPackBtn->object().activeSelf());
    EXPECT_TRUE(ui->dailyPackBtn->object().activeSelf()) << "the daily pack comes after the starter pack";
    for (auto& pack : store.packItems) {
        // Bought packs may stay in the list as hidden items, so only those switched on are
        // checked.
        if (pack->object().activeSelf()) {
            EXPECT_NE(pack->data.product_id, "starter_pack");
        }
    }
}

TEST_F(StoreUITest, AGemPackShowsItsFirstPurchaseDoubled) {
    StoreUI& store = Open(RunningSave(4));
    StoreMoneyItem& gems = *store.moneyItems.front();
    // Read from the pack's own data, so the expected texts and diamonds follow the store table.
    const int amount = gems.data.rewards.front().value;
    EXPECT_TRUE(gems.x2Obj->activeSelf());
    EXPECT_EQ(gems.originalText->text, std::to_string(amount));
    EXPECT_EQ(gems.valueText->text, std::to_string(2 * amount));
    // The answer is given in advance, so there is no purchase screen to press.
    Payments().SetNextOutcome(LocalTestPurchases::Outcome::Approve);
    Press(gems.buyBtn.Get());
    // The save starts without diamonds, so the balance is the doubled grant alone; the next
    // purchase is offered at the plain amount.
    EXPECT_EQ(Data().Diamond, 2 * amount);
    EXPECT_FALSE(gems.x2Obj->activeSelf());
    EXPECT_FALSE(gems.originalText->object().activeSelf());
    EXPECT_EQ(gems.valueText->text, std::to_string(amount));
}

}  // namespace
}  // namespace paw::game::test
