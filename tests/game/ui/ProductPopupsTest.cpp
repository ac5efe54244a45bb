// The product popups: which side of the label they open on, what the level-up popup shows and
// when its button may be pressed, and the unlock popup's purchase.
#include <gtest/gtest.h>

#include "game/core/GameUtilities.h"
#include "game/ui/LevelUpProductUI.h"
#include "game/ui/NewProductUI.h"
#include "game/ui/ProductUIManager.h"
#include "game/ui/support/UiTestGame.h"

namespace paw::game::test {
namespace {

// Starts a stage with chosen products and gold, then drives the two popups through the manager
// that owns them.
class ProductPopupsTest : public UiTestGame {
protected:
    // Step 1023 is fixed here, so these tests vary the stage, the products and the purse but not
    // the tutorial.
    StageController* Start(int stage, std::vector<ProductData> products, double gold) {
        GameData save = RunningSave(stage);
        save.TutorialStep = 1023;
        save.CurrentStage.Gold = gold;
        save.CurrentStage.CurrentProducts = std::move(products);
        return StartWithInterface(save);
    }
    static ProductUIManager& Popups() { return *Ui().productUI; }
};

TEST_F(ProductPopupsTest, APopupOpensOnTheSideAwayFromTheMiddle) {
    ASSERT_NE(Start(1, {Product(ProductType::HPPotion, 2, 1, 1, 10)}, 0), nullptr);
    ProductData potion = *StageController::PlayerProduct(ProductType::HPPotion);
    // Built by hand with just a product and a price, so the unlock popup can be placed without
    // looking up a stage's table.
    StageProductConfigData locked;
    locked.product = ProductType::MPPotion;
    locked.unlockCost = 5;
    struct Case {
        float x;
        bool levelUp;
        float expectedX;
        bool mirrored;
    };
    // A label right of the middle (x = 1) opens its popup to the left with the background flipped,
    // and one on the left does the reverse. The level-up popup is shifted by 65 and the unlock
    // popup by 50.
    const Case cases[] = {{1.0f, true, -65.0f, true},
                          {-1.0f, true, 65.0f, false},
                          {1.0f, false, -50.0f, true},
                          {-1.0f, false, 50.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << (c.levelUp ? " level-up" : " unlock"));
        SceneObject* popup = nullptr;
        UiImage* background = nullptr;
        if (c.levelUp) {
            Popups().ShowUpgradeProductUI({c.x, 0.5f}, potion);
            popup = &Popups().LevelProduct()->object();
            background = Popups().LevelProduct()->background.Get();
            // Opening one popup has to hide the other. The third case is where the level-up popup
            // is still open when the unlock popup is asked for.
            EXPECT_FALSE(Popups().NewProduct()->object().activeSelf());
            // The stars start 0.75 below the label; these numbers are exact in binary, so a plain
            // equality is enough.
            EXPECT_EQ(Popups().StarPos.y, 0.5f - 0.75f);
        } else {
            Popups().ShowNewProductUI({c.x, 0.5f}, locked);
            popup = &Popups().NewProduct()->object();
            background = Popups().NewProduct()->backGround.Get();
            EXPECT_FALSE(Popups().LevelProduct()->object().activeSelf());
        }
        EXPECT_TRUE(popup->activeSelf());
        EXPECT_EQ(popup->GetComponent<UiRect>()->anchoredPosition.x, c.expectedX);
        EXPECT_EQ(background->flipX, c.mirrored);
        // Whatever side it opens on, all of it is on the screen.
        Rect r = popup->GetComponent<UiRect>()->ScreenRect();
        EXPECT_GE(r.x, 0.0f);
        EXPECT_LE(r.x + r.w, 540.0f);
    }
    EXPECT_FALSE(Popups().iconGem()->activeSelf()) << "no diamonds for stars on stage 1";
}

TEST_F(ProductPopupsTest, TheLevelUpPopupShowsTheDiscountedPriceAndMax) {
    // Level 3 with a level-up price of 100, and a purse one short of that price after the
    // discount: 100 * (1 - 0.1) = 90 against 89.
    ASSERT_NE(Start(3, {Product(ProductType::HPPotion, 2, 1, 3, 100)}, 89), nullptr);
    // Set before the popup opens, so its first drawing already has the discount in the price.
    SetCosmetics({{CosmeticAttribute::UpgradeItemDiscount, 0.1f}});
    ProductData potion = *StageController::PlayerProduct(ProductType::HPPotion);
    Popups().ShowUpgradeProductUI({-1, 0}, potion);
    LevelUpProductUI& popup = *Popups().LevelProduct();
    EXPECT_EQ(popup.levelText->text, "LEVEL 3");
    EXPECT_EQ(popup.upgradeCostText->text, GameUtilities::ConvertGold(90));
    EXPECT_FALSE(popup.upgradeBtn->interactable()) << "89 gold is short of 90";
    EXPECT_TRUE(Popups().iconGem()->activeSelf());
    // Brings the purse to exactly 90, which must be enough. The popup is neither reopened nor
    // refreshed by the test, so the button has to react to the change of gold.
    GameManager::Instance()->AddPlayerCurrency(CurrencyType::Gold, 1);
    EXPECT_TRUE(popup.upgradeBtn->interactable()) << "the button follows the gold";

    // Writes the top level straight to the player's record. The popup was opened with a copy that
    // stays at level 3, so the refresh must read the record again to show MAX.
    StageController::PlayerProduct(ProductType::HPPotion)->ProductLevel =
        StageManager::Current()->StageConfig().maxProductLevel;
    Popups().RefreshProductUI();
    EXPECT_EQ(popup.upgradeCostText->text, "MAX");
    EXPECT_FLOAT_EQ(popup.progress->fillAmount, 1.0f);
    // The 90 gold would still pay the earlier price, so it is the level that disables the button
    // here.
    EXPECT_FALSE(popup.upgradeBtn->interactable());
}

TEST_F(ProductPopupsTest, PressingTheButtonsBuysAndLevels) {
    StageController* stage = Start(1, {Product(ProductType::HPPotion, 2, 1, 1, 10)}, 1000);
    ASSERT_NE(stage, nullptr);
    ProductData potion = *StageController::PlayerProduct(ProductType::HPPotion);
    Popups().ShowUpgradeProductUI({-1, 0}, potion);
    Frames(1);
    // The level-up goes through the button, and both the record and the open popup must show level
    // 2 without a refresh from the test.
    Click(Popups().LevelProduct()->upgradeBtn->object());
    EXPECT_EQ(StageController::PlayerProduct(ProductType::HPPotion)->ProductLevel, 2);
    EXPECT_EQ(Popups().LevelProduct()->levelText->text, "LEVEL 2") << "the popup redraws after the level-up";

    // Takes a product of this stage that the player does not own. PlayerProduct gives null for
    // those, and the loop keeps the last match.
    const StageProductConfigData* row = nullptr;
    for (const auto& p : stage->StageConfig().products)
        if (!StageController::PlayerProduct(p.product)) row = &p;
    ASSERT_NE(row, nullptr);
    // Exactly the price, so the purchase also covers the case where nothing is left over.
    GameManager::Instance()->gameData().CurrentStage.Gold = row->unlockCost;
    Popups().ShowNewProductUI({1, 0}, *row);
    Frames(1);
    Click(Popups().NewProduct()->unlockBtn->object());
    EXPECT_NE(StageController::PlayerProduct(row->product), nullptr);
    EXPECT_FALSE(Popups().AnyShown()) << "an unlock closes the popups";
}

}  // namespace
}  // namespace paw::game::test
