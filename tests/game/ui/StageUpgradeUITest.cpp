// The shop-upgrade list: its rows and their buttons, the empty notice, the piggy bank block, the
// purchase that asks the gold again, and the piggy bank's purchase.
#include <gtest/gtest.h>

#include "game/core/GameUtilities.h"
#include "game/services/LocalTestPurchases.h"
#include "game/services/PurchaseManager.h"
#include "game/ui/StageUpgradeItem.h"
#include "game/ui/StageUpgradeUI.h"
#include "game/ui/support/UiTestGame.h"

namespace paw::game::test {
namespace {

// Each test boots a stage from a hand-made save, opens the upgrade list and compares its widgets
// with the stage's config and the save. The config's pending upgrades are the truth the rows
// follow: a purchase takes one out and the list is drawn again. Gold or piggy bank diamonds
// written straight into the save do not reach the widgets by themselves, so the tests redraw or
// buy after such a write.
class StageUpgradeUITest : public UiTestGame {
protected:
    // The interface is made before the stage boots. The result can be null, so each test asserts
    // it before going on.
    StageController* Start(int stage, double gold, int piggy = 0) {
        GameData save = RunningSave(stage);
        save.TutorialStep = 1023;
        save.CurrentStage.Gold = gold;
        save.BankPigDiamond = piggy;
        return StartWithInterface(save);
    }
    static StageUpgradeUI& List() { return *Ui().stageUpgradeUI; }
    static int ShownRows() {
        int n = 0;
        // Counts only rows that are switched on; one kept in items but hidden does not count.
        for (auto& row : List().items)
            if (row && row->object().activeSelf()) ++n;
        return n;
    }
};

TEST_F(StageUpgradeUITest, RowsFollowThePendingUpgradesUntilOnlyTheNoticeIsLeft) {
    StageController* stage = Start(1, 1e12);
    ASSERT_NE(stage, nullptr);
    // Taken as a number up front, because the vector shrinks with every purchase below.
    const size_t pending = stage->StageConfig().upgrades.size();
    ASSERT_GT(pending, 1u);
    Ui().OpenStageUpgrade();
    EXPECT_EQ(ShownRows(), static_cast<int>(pending));
    EXPECT_FALSE(List().emptyObj->activeSelf());
    EXPECT_FALSE(List().piggyObj->activeSelf()) << "no piggy bank before stage 4";
    Frames(1);
    for (size_t bought = 0; bought < pending; ++bought) {
        // The front row is looked up anew each time round, since the bought upgrade is gone and
        // the next has moved up. With three pending, the shown rows go 2, 1, 0.
        Click(List().items.front()->unlockBtn->object());
        EXPECT_EQ(ShownRows(), static_cast<int>(pending - bought - 1)) << "the list is drawn again after a purchase";
    }
    EXPECT_TRUE(stage->StageConfig().upgrades.empty());
    EXPECT_TRUE(List().emptyObj->activeSelf());
    EXPECT_FALSE(List().scrollView->activeSelf());
}

TEST_F(StageUpgradeUITest, ARowReadsFreeAtNoCostAndItsButtonFollowsTheListedPrice) {
    ASSERT_NE(Start(1, 50), nullptr);
    StageUpgradeConfigData free;
    free.name = "Open the door";
    free.description = "+{0} customers";
    free.upgradeValue = 2;
    // Differs from the free row only in its cost of 60, which the 50 gold of the save cannot meet.
    StageUpgradeConfigData dear = free;
    dear.upgradeCost = 60;
    List().SetData({free, dear});
    EXPECT_EQ(List().items[0]->costText->text, "Free");
    EXPECT_EQ(List().items[0]->descriptionText->text, "+2 customers");
    EXPECT_TRUE(List().items[0]->unlockBtn->interactable());
    EXPECT_FALSE(List().items[1]->unlockBtn->interactable());
}

TEST_F(StageUpgradeUITest, ABuyAsksTheGoldAgainAtTheDiscountedPrice) {
    StageController* stage = Start(1, 1e12);
    ASSERT_NE(stage, nullptr);
    SetCosmetics({{CosmeticAttribute::UpgradeShopDiscount, 0.5f}});
    Ui().OpenStageUpgrade();
    StageUpgradeItem& row = *List().items.front();
    ASSERT_TRUE(row.unlockBtn->interactable());
    // A copy, not a reference: the id and cost are still needed after the purchase has changed the
    // config.
    const StageUpgradeConfigData upgrade = *row.data;
    ASSERT_GT(upgrade.upgradeCost, 0.0);
    // The gold falls below even the discounted price after the row was drawn.
    GameManager::Instance()->gameData().CurrentStage.Gold = upgrade.upgradeCost * 0.5 - 1;
    // Called directly, since the button was drawn while there was gold enough. At a listed cost of
    // 100 the discounted price is 50, so 49 gold is refused here and 50 buys below.
    List().UnlockItem(upgrade);
    EXPECT_EQ(stage->StageConfig().upgrades.front().id, upgrade.id) << "nothing was bought";
    EXPECT_FALSE(row.unlockBtn->interactable()) << "the row shows the gold it has now";
    GameManager::Instance()->gameData().CurrentStage.Gold = upgrade.upgradeCost * 0.5;
    List().UnlockItem(upgrade);
    EXPECT_NE(stage->StageConfig().upgrades.front().id, upgrade.id) << "the discounted price is enough";
}

TEST_F(StageUpgradeUITest, ThePiggyBankShowsFromStageFourAndPaysFromFourHundred) {
    ASSERT_NE(Start(5, 0, 399), nullptr);
    Ui().OpenStageUpgrade();
    EXPECT_TRUE(List().piggyObj->activeSelf());
    EXPECT_FALSE(List().buyPiggyBtn->interactable());
    const LocalDataManager* tables = LocalDataManager::Instance();
    GameManager* gm = GameManager::Instance();
    // Goes round the disabled button, so the limit must hold in the purchase itself and not just
    // on the screen.
    gm->BuyStoreItem(tables->StoreConfig()->pig_bank, false);
    EXPECT_EQ(gm->gameData().BankPigDiamond, 399) << "below 400 the bank stays shut";

    gm->gameData().BankPigDiamond = 450;
    Ui().RefreshPiggyBank();
    ASSERT_TRUE(List().buyPiggyBtn->interactable());
    const int diamonds = gm->gameData().Diamond;
    Frames(1);
    Click(List().buyPiggyBtn->object());
    // The bank is sold for money: the test purchase asks first.
    auto* purchases = dynamic_cast<LocalTestPurchases*>(PurchaseManager::Existing()->provider());
    ASSERT_TRUE(purchases && purchases->Asking());
    EXPECT_EQ(gm->gameData().Diamond, diamonds);
    Frames(1);
    Click(purchases->Screen()->buyBtn->object());
    // The whole content is paid out, 450 and not just the 400 that opens the bank.
    EXPECT_EQ(gm->gameData().Diamond, diamonds + 450);
    EXPECT_EQ(gm->gameData().BankPigDiamond, 0);
    EXPECT_FALSE(List().buyPiggyBtn->interactable());
}

}  // namespace
}  // namespace paw::game::test
