// The expand screen: what completing a shop asks for, when the button lets the player move on,
// what it shows of the next shop (and of none after the last), and the move itself.
#include <gtest/gtest.h>

#include "game/core/LocalDataManager.h"
#include "game/ui/ExpandUI.h"
#include "game/ui/WorldMapUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

using ExpandUITest = ScreenTestGame;

// Seven products here against eight in the stage 7 list. Both lists go to SaveWithProducts, which
// puts the given products in the save at one common level.
const std::vector<ProductType> kStage6 = {ProductType::Taiyaki,    ProductType::Matcha,   ProductType::Takoyaki,
                                          ProductType::Dango,      ProductType::Dorayaki, ProductType::Mochi,
                                          ProductType::Okonomiyaki};
const std::vector<ProductType> kStage7 = {ProductType::IceCream,      ProductType::PanCake,  ProductType::HotDog,
                                          ProductType::Waffle,        ProductType::Macarons, ProductType::RollCake,
                                          ProductType::FruitSandwich, ProductType::Pizza};

// Two separate rules are pinned here. The text shows completeLevel divided by the number of
// products, rounded down, while the button compares the total level with completeLevel itself.
// With 5 products and 51 asked, the text says 51 / 5 = 10, yet a total of 50 is still one short
// and the button stays off. With 49 asked, the text says 9 and a total of 49 is enough. With no
// products the division has to be avoided and the level reads 0.
TEST_F(ExpandUITest, TheRequirementIsTheLevelEveryProductNeedsAndTheButtonWaitsForIt) {
    struct Case {
        const char* name;
        int products;
        int completeLevel;
        int totalLevel;
        const char* level;
        bool expandable;
    };
    const Case cases[] = {
        {"one short of complete", 5, 50, 49, "Level 10", false},
        {"exactly complete", 5, 50, 50, "Level 10", true},
        {"a total that does not divide rounds down", 5, 51, 50, "Level 10", false},
        {"rounded down below the top level", 5, 49, 49, "Level 9", true},
        {"no products", 0, 50, 0, "Level 0", false},
    };
    // One start serves the whole table: each case feeds its own figures through SetData, so the
    // shop that is running has no part in the results.
    ASSERT_NE(StartWithScreens(RunningSave(1)), nullptr);
    ExpandUI& expand = *ui->expandUI;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StageConfigData stage;
        stage.id = 1;
        // Default products are enough, since the expected text depends on how many there are and
        // not on what they hold.
        stage.products.resize(static_cast<size_t>(c.products));
        stage.completeLevel = c.completeLevel;
        // The empty optional stands for having no next shop. It must not disturb the requirement
        // or the button, which are what is checked here.
        expand.SetData(stage, std::nullopt, c.totalLevel);
        EXPECT_EQ(expand.requireText->text, std::string("Reach <color=green>") + c.level + "</color> on all worktops");
        EXPECT_EQ(expand.expandBtn->interactable(), c.expandable);
    }
}

TEST_F(ExpandUITest, ShowsTheRunningShopItsRewardAndTheNextOne) {
    struct Case {
        int stage;
        const char* nextName;
        const char* nextIcon;
    };
    // Stage 6 has a successor and stage 7 has none. For the last shop the name gives way to
    // kLastStageText, while the picture stays that of stage 7, so both rows expect the same icon.
    for (const Case& c :
         {Case{6, "Grand Meow Diner", "stages/stage7_on"}, Case{7, ExpandUI::kLastStageText, "stages/stage7_on"}}) {
        SCOPED_TRACE(c.stage);
        ASSERT_NE(StartWithScreens(SaveWithProducts(c.stage, c.stage == 6 ? kStage6 : kStage7, 1)), nullptr);
        // Copied from the loaded table so that the name and the reward are compared with the
        // configuration. A change of those values in the table then needs no change here.
        const StageConfigData table = *LocalDataManager::Instance()->LoadStageConfig(c.stage);
        ui->OpenExpandUI();
        ExpandUI& expand = *ui->expandUI;
        ASSERT_TRUE(expand.IsShown());
        EXPECT_EQ(expand.currentStageText->text, table.name);
        EXPECT_EQ(expand.currentStageImg->sprite, "stages/stage" + std::to_string(c.stage) + "_on");
        EXPECT_EQ(expand.rewardText->text, "x" + std::to_string(table.expandReward.value));
        EXPECT_FALSE(expand.rewardImg->sprite.empty());
        EXPECT_EQ(expand.nextStageText->text, c.nextName);
        EXPECT_EQ(expand.nextStageImg->sprite, c.nextIcon);
        // All products were saved at level 1, so the total is far below what the stage asks for.
        EXPECT_FALSE(expand.expandBtn->interactable()) << "every product is at level 1";
    }
}

// The last shop completed: its reward again and a fresh start of it.
TEST_F(ExpandUITest, ExpandingTheCompletedLastShopPaysAndStartsItAfresh) {
    StageController* stage = StartWithScreens(SaveWithProducts(7, kStage7, 74));
    ASSERT_NE(stage, nullptr);
    // One level short of complete (the fixture shop has fewer stations than the table's products).
    stage->ConfigForTest().completeLevel = stage->TotalProductLevel() + 1;
    // With completeLevel at the current total plus one, the screen opens exactly one level short,
    // and a single upgrade of any product will be enough.
    ui->OpenExpandUI();
    ExpandUI& expand = *ui->expandUI;
    EXPECT_FALSE(expand.expandBtn->interactable());

    // The last level bought while the screen is open.
    GameData& data = Data();
    // Enough gold that no upgrade price can stop the purchase below.
    data.CurrentStage.Gold = 1e12;
    for (const ProductType type : kStage7)
        if (stage->TotalProductLevel() < stage->StageConfig().completeLevel) stage->UpgradeProduct(type);
    // The loop above tries the products in turn and stops buying once the total is reached, so a
    // type that can't be upgraded is passed over. This confirms that some product did take the
    // missing level.
    ASSERT_EQ(stage->TotalProductLevel(), stage->StageConfig().completeLevel);
    // The screen is neither reopened nor given new data after the purchase, so the button can
    // change only if the screen listens to the stage's progress.
    EXPECT_TRUE(expand.expandBtn->interactable()) << "the progress news redraws the open screen";

    int released = 0;
    // The counter is declared before the subscription because the callback holds a reference to
    // it: locals are destroyed in reverse order, so the counter outlives the subscription.
    Subscription watch = stage->events.TutorialInputReleased.Subscribe([&](const SceneObject*) { ++released; });
    // Taken as a plain number before the press, since data refers to the live game and will show
    // the reward afterwards.
    const int diamonds = data.Diamond;
    Press(expand.expandBtn.Get());
    EXPECT_FALSE(expand.IsShown());
    EXPECT_EQ(released, 1);
    // With no shop to move on to, the stage number stays at 7, and the values below show that the
    // stage itself was started anew.
    EXPECT_EQ(data.StageId, 7);
    EXPECT_EQ(data.Diamond, diamonds + 600);
    // The gold drops from about 1e12 to 2 and the products are gone: nothing earned in the
    // finished run is carried over, while the diamonds above are kept and increased.
    EXPECT_EQ(data.CurrentStage.Gold, 2.0);
    EXPECT_TRUE(data.CurrentStage.CurrentProducts.empty());
}

// Each press is preceded by a fresh opening, because the close button and the background both hide
// the screen. The stage number at the end shows that leaving by any of these ways does not expand
// the shop.
TEST_F(ExpandUITest, CloseBackgroundAndWorldMapButtons) {
    ASSERT_NE(StartWithScreens(RunningSave(1)), nullptr);
    ExpandUI& expand = *ui->expandUI;
    ui->OpenExpandUI();
    Press(expand.closeBtn.Get());
    EXPECT_FALSE(expand.IsShown());
    ui->OpenExpandUI();
    Press(expand.bgClose.Get());
    EXPECT_FALSE(expand.IsShown());
    ui->OpenExpandUI();
    Press(expand.worldMapBtn.Get());
    EXPECT_TRUE(ui->worldMapUI->IsShown());
    EXPECT_EQ(Data().StageId, 1);
}

TEST_F(ExpandUITest, TheExpandStepCuesTheTutorialOnTheFirstShowOnly) {
    GameData save = RunningSave(1);
    // The step is written into the save before the start, so the game is already at it when the
    // screen first opens.
    save.TutorialStep = 1011;
    StageController* stage = StartWithScreens(save);
    ASSERT_NE(stage, nullptr);
    // Keeping the delays checks the number and the value of the cues in one comparison: a second
    // cue on reopening would make the list two entries long. The value 0.75 has an exact float
    // form, so plain equality holds.
    std::vector<float> cues;
    Subscription watch = stage->events.TutorialCue.Subscribe([&](float delay) { cues.push_back(delay); });
    ui->OpenExpandUI();
    ui->expandUI->Hide();
    ui->OpenExpandUI();
    EXPECT_EQ(cues, std::vector<float>{0.75f});
}

}  // namespace
}  // namespace paw::game::test
