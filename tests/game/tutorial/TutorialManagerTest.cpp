// The tutorial: where a saved step resumes, the camera's step that completes itself, the block
// with its hole that lets only the highlighted thing be pressed, the steps that show nothing, and
// the rules that keep a step from being skipped or shown twice.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"
#include "game/core/LocalDataManager.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/CosmeticRewardUI.h"
#include "game/ui/CosmeticUI.h"
#include "game/ui/MerchandiseItem.h"
#include "game/ui/MerchandiseUI.h"
#include "game/ui/NewProductUI.h"
#include "game/ui/ProductCanvas.h"
#include "game/ui/ProductUIManager.h"
#include "game/ui/StageUpgradeItem.h"
#include "game/ui/StageUpgradeUI.h"
#include "game/ui/support/ScreenTestGame.h"

namespace paw::game::test {
namespace {

class TutorialTest : public ScreenTestGame {
protected:
    void SetUp() override {
        ScreenTestGame::SetUp();
        TutorialManager::ResetSingleton();
    }
    void TearDown() override {
        ScreenTestGame::TearDown();
        TutorialManager::ResetSingleton();
    }

    /// A game on `save` with its interface and the tutorial, made as the app makes them.
    TutorialManager& StartTutorial(const GameData& save) {
        StageController* stage = StartWithScreens(save);
        EXPECT_NE(stage, nullptr);
        tutorial = scene->CreateObject("TutorialManager")->AddComponent<TutorialManager>();
        Frames(1);
        return *tutorial;
    }

    static GameData AtStep(int step, double gold = 0.0) {
        GameData save = RunningSave(1);
        save.TutorialStep = step;
        save.CurrentStage.Gold = gold;
        return save;
    }

    /// Runs until the highlight has stopped shrinking (only its hole takes presses then).
    bool Settle() {
        return RunUntil([&] { return tutorial->Settled(); }, 3.0);
    }

    static Vec2 Middle(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

    /// The row of `step` in the loaded table, to change for a test.
    static TutorialConfig& Row(int step) {
        auto& rows = LocalDataManager::Instance()->tutorialConfig->dataList;
        auto it = std::find_if(rows.begin(), rows.end(), [step](const TutorialConfig& r) { return r.id == step; });
        EXPECT_NE(it, rows.end()) << step;
        return *it;
    }

    TutorialManager* tutorial = nullptr;
};

TEST_F(TutorialTest, AStepLeftHalfDoneResumesAtTheStepLeadingIntoIt) {
    const std::pair<int, int> cases[] = {
        {1001, 1001}, {1002, 1001}, {1003, 1001}, {1004, 1005}, {1005, 1005}, {1006, 1005}, {1007, 1007},
        {1008, 1007}, {1009, 1010}, {1011, 1010}, {1012, 1012}, {1013, 1012}, {1015, 1014}, {1016, 1014},
        {1017, 1018}, {1019, 1018}, {1020, 1018}, {1021, 1021}, {1023, 1023},
    };
    for (const auto& [saved, resumed] : cases) EXPECT_EQ(TutorialManager::ResumeStep(saved), resumed) << saved;
    // Made on a save at 1016 the manager sets the save back to 1014.
    StartTutorial(AtStep(1016));
    EXPECT_EQ(Data().TutorialStep, 1014);
}

TEST_F(TutorialTest, ASaveAheadOfTheTutorialGoesOnWhereItsGameCanStillGetTo) {
    struct Case {
        const char* what;
        int stage;
        int step;
        bool product;
        int expected;
    };
    const Case cases[] = {
        {"a fresh game", 1, 1001, false, 1001},
        {"a shop whose first order has gone by", 1, 1001, true, 1005},
        {"a game on stage 3 that never saw the tutorial", 3, 1001, true, 1014},
        {"a step on its own stage", 5, 1021, true, 1021},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameData save = RunningSave(c.stage);
        save.TutorialStep = c.step;
        if (c.product) save.CurrentStage.CurrentProducts.push_back(Product(ProductType::HPPotion, 1, 1));
        StartTutorial(save);
        EXPECT_EQ(Data().TutorialStep, c.expected);
    }
}

TEST_F(TutorialTest, TheFirstOrderMovesTheCameraToTheLabelThenHighlightsIt) {
    TutorialManager& t = StartTutorial(AtStep(1001));
    StageController* stage = StageManager::Current();
    SceneObject* label = Node(stage, "Labels/HPPotion");
    Camera* camera = Camera::Main(scene.get());
    const float before = camera->transform().position().y;
    stage->GetOrderProduct();  // the stage's first customer orders
    EXPECT_TRUE(t.Focusing());
    EXPECT_NE(UiRaycast::Hit(*scene, {10, 10}), nullptr) << "no press while the view moves";
    Frames(1);
    EXPECT_EQ(Data().TutorialStep, 1001) << "the move takes half a second";
    ASSERT_TRUE(RunUntil([&] { return !t.Focusing(); }, 1.0));
    EXPECT_NE(camera->transform().position().y, before);
    // The camera's step completed itself and the label's step followed at once.
    EXPECT_EQ(Data().TutorialStep, 1002);
    EXPECT_TRUE(t.IsShowTutorial);
    EXPECT_EQ(t.Target(), label);
}

TEST_F(TutorialTest, OnlyTheHoleTakesPressesAndOnlyTheHighlightedThingCompletesTheStep) {
    TutorialManager& t = StartTutorial(AtStep(1001));
    StageController* stage = StageManager::Current();
    Data().TutorialStep = 1002;  // the camera's step done
    stage->GetOrderProduct();    // the first customer shows the labels
    SceneObject* label = Node(stage, "Labels/HPPotion");
    t.TriggerTutorial(0.75f);
    ASSERT_TRUE(t.IsShowTutorial);
    // During the delay and the shrinking every press stops at the tutorial's layer.
    const Vec2 corner{5, 5};
    EXPECT_EQ(UiRaycast::Hit(*scene, corner), t.avoidTouch.Get());
    Frames(70);  // the frame is shrinking now
    EXPECT_FALSE(t.Settled());
    const Rect hole = t.HoleOnScreen();
    EXPECT_GT(hole.w, 0.0f);
    EXPECT_EQ(UiRaycast::Hit(*scene, Middle(hole)), t.avoidTouch.Get());
    ASSERT_TRUE(Settle());

    // Then a block stops a press anywhere outside the hole, and nothing of the tutorial is hit in it.
    const Rect settled = t.HoleOnScreen();
    EXPECT_LT(settled.w, hole.w) << "the frame shrank onto the label";
    Rect labelRect{};
    ASSERT_TRUE(label->GetComponent<ProductCanvas>()->WidgetScreenRect(labelRect));
    EXPECT_TRUE(settled.Contains(Middle(labelRect)));
    for (Vec2 outside :
         {corner, Vec2{Middle(settled).x, settled.y - 20}, Vec2{settled.x + settled.w + 20, settled.y}}) {
        SceneObject* hit = UiRaycast::Hit(*scene, outside);
        ASSERT_NE(hit, nullptr);
        EXPECT_TRUE(hit->IsChildOf(&t.blockUI->object())) << hit->name();
    }
    const Rect now = t.HoleOnScreen();
    SceneObject* inHole = UiRaycast::Hit(*scene, Middle(now));
    EXPECT_TRUE(!inHole || !inHole->IsChildOf(&t.canvas->object())) << inHole->name();

    // Another thing pressed through the hole does not complete the step; the label does.
    stage->events.TutorialInputReleased.Emit(&stage->object());
    EXPECT_TRUE(t.IsShowTutorial);
    EXPECT_EQ(Data().TutorialStep, 1002);
    Input::QueueTap(Middle(now));
    Frames(1);
    EXPECT_FALSE(t.IsShowTutorial);
    EXPECT_EQ(Data().TutorialStep, 1003);
}

TEST_F(TutorialTest, AControlStepShowsTheBarAndFollowsOnInTheUpgradeList) {
    // The gold reaches the first shop upgrade: the upgrade button is highlighted on a bar the step
    // brings out.
    TutorialManager& t = StartTutorial(AtStep(1007, 1e6));
    Ui().RefreshCurrency();
    ASSERT_TRUE(t.IsShowTutorial);
    EXPECT_TRUE(Ui().bottomBar->activeInHierarchy());
    EXPECT_EQ(t.Target(), &Ui().upgradeBtn->object());
    ASSERT_TRUE(Settle());
    Click(Ui().upgradeBtn->object());
    EXPECT_EQ(Data().TutorialStep, 1008);
    StageUpgradeUI* list = Ui().stageUpgradeUI.Get();
    ASSERT_TRUE(list->IsShown());
    ASSERT_TRUE(RunUntil([&] { return t.Settled(); }, 2.0));
    EXPECT_EQ(t.Target(), &list->items.front()->unlockBtn->object());
    // Buying through the hole completes 1008; the bought upgrade brings 1009 onto the close button,
    // whose press takes the list away.
    const size_t bought = Data().CurrentStage.CurrentUpgradeIds.size();
    Input::QueueTap(Middle(t.HoleOnScreen()));
    Frames(1);
    EXPECT_EQ(Data().CurrentStage.CurrentUpgradeIds.size(), bought + 1);
    EXPECT_EQ(Data().TutorialStep, 1009);
    ASSERT_TRUE(RunUntil([&] { return t.Settled(); }, 2.0));
    EXPECT_EQ(t.Target(), &list->closeBtn->object());
    Input::QueueTap(Middle(t.HoleOnScreen()));
    Frames(1);
    EXPECT_EQ(Data().TutorialStep, 1010);
    EXPECT_FALSE(list->IsShown());
}

TEST_F(TutorialTest, TheBoostStepsLeadThroughTheBoostsButtonToTheFirstPurchase) {
    // Stage 2's boost steps, moved to this fixture's stage, with the expand reward's diamonds.
    GameData save = AtStep(1012);
    save.Diamond = 100;
    TutorialManager& t = StartTutorial(save);
    for (int step : {1012, 1013}) Row(step).stageId = 1;
    t.TriggerTutorial(0.0f);
    Frames(1);
    ASSERT_TRUE(t.IsShowTutorial);
    EXPECT_EQ(t.Target(), &Ui().merchandiseBtn->object());
    EXPECT_TRUE(Ui().merchandiseBtn->interactable()) << "the step enables the button it points at";
    ASSERT_TRUE(Settle());
    Click(Ui().merchandiseBtn->object());
    EXPECT_EQ(Data().TutorialStep, 1013);
    auto* boosts = dynamic_cast<MerchandiseUI*>(Ui().merchandiseUI.Get());
    ASSERT_TRUE(boosts && boosts->IsShown());
    ASSERT_TRUE(RunUntil([&] { return t.Settled(); }, 2.0));
    EXPECT_EQ(t.Target(), &boosts->items.front()->btn->object());
    Input::QueueTap(Middle(t.HoleOnScreen()));
    Frames(1);
    EXPECT_EQ(Data().TutorialStep, 1014);
    EXPECT_FALSE(t.IsShowTutorial);
    ASSERT_EQ(Data().Merchandises.size(), 1u);
    EXPECT_EQ(Data().Merchandises[0].Type, MerchandiseType::IncreaseTipRate);
    EXPECT_EQ(Data().Diamond, 60);
    LocalDataManager::Instance()->LoadGameConfigData();
}

TEST_F(TutorialTest, StepsThatCannotShowShowNothingAndChangeNothing) {
    struct Case {
        const char* what;
        int stageId;
        TutorialType type;
        const char* param;
        bool logs;
    };
    const Case cases[] = {
        {"a target that is not there", 1, TutorialType::UIInteraction, "BottomBar|NoSuchButton", true},
        {"a stage object with too few fields", 1, TutorialType::ObjectInteraction, "Labels|HPPotion", true},
        {"a camera step with one field", 1, TutorialType::CameraFocus, "Labels", true},
        {"a step of another stage", 3, TutorialType::UIInteraction, "BottomBar|UpgradeBtn", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TutorialManager& t = StartTutorial(AtStep(1007, 1e6));
        TutorialConfig& row = Row(1007);
        row.stageId = c.stageId;
        row.type = c.type;
        row.param = c.param;
        LogCapture log;
        t.TriggerTutorial(0.0f);
        t.TriggerTutorial(0.0f);
        Frames(2);
        EXPECT_FALSE(t.IsShowTutorial);
        EXPECT_FALSE(t.Focusing());
        EXPECT_FALSE(t.avoidTouch->activeSelf()) << "never a block without a hole";
        EXPECT_EQ(Data().TutorialStep, 1007);
        const std::vector<std::string> logged = log.Lines();
        size_t lines = std::count_if(logged.begin(), logged.end(),
                                     [](const std::string& l) { return l.find("Tutorial: step 1007") != l.npos; });
        EXPECT_EQ(lines, c.logs ? 1u : 0u);
        LocalDataManager::Instance()->LoadGameConfigData();  // the shipped rows again
    }
}

TEST_F(TutorialTest, AStepIsNeitherSkippedNorShownTwice) {
    TutorialManager& t = StartTutorial(AtStep(1007, 1e6));
    // A release with nothing shown completes nothing.
    t.HideBlockUI(true);
    StageManager::Current()->events.TutorialInputReleased.Emit(nullptr);
    EXPECT_EQ(Data().TutorialStep, 1007);
    // A second trigger leaves the shown highlight as it is.
    t.TriggerTutorial(0.0f);
    ASSERT_TRUE(Settle());
    const Rect hole = t.HoleOnScreen();
    t.TriggerTutorial(0.5f);
    EXPECT_TRUE(t.Settled());
    EXPECT_EQ(t.HoleOnScreen().x, hole.x);
    // A label pressed while the highlight points elsewhere keeps still: no popup over the hole.
    StageController* stage = StageManager::Current();
    stage->GetOrderProduct();
    ProductCanvas* label = Node(stage, "Labels/HPPotion")->GetComponent<ProductCanvas>();
    int pressed = 0;
    Subscription watch = label->Pressed.Subscribe([&](ProductCanvas&, Vec2) { ++pressed; });
    label->OnPointerClick({});
    EXPECT_EQ(pressed, 0);
    EXPECT_TRUE(t.IsShowTutorial);
    // A highlighted control that goes away takes the block with it, and the step stays.
    Ui().bottomBar->SetActive(false);
    Frames(1);
    EXPECT_FALSE(t.IsShowTutorial);
    EXPECT_FALSE(t.avoidTouch->activeSelf());
    EXPECT_EQ(Data().TutorialStep, 1007);
}

TEST_F(TutorialTest, StepsOfScreensThisBuildLacksWait) {
    // The store step of stage 4, moved to this fixture's stage, in a build without the store.
    TutorialManager& t = StartTutorial(AtStep(1014));
    Row(1014).stageId = 1;
    Ui().storeUI = Ref<StoreUI>();
    Ui().ActiveUIs(2);
    LogCapture log;
    t.TriggerTutorial(0.0f);
    Frames(1);
    EXPECT_FALSE(t.IsShowTutorial);
    EXPECT_EQ(Data().TutorialStep, 1014);
    EXPECT_FALSE(Ui().storeBtn->object().activeSelf()) << "no button for a screen that is not there";
    LocalDataManager::Instance()->LoadGameConfigData();
}

TEST_F(TutorialTest, TheRewardStepPointsAtTheRewardScreensButtonOnceTheSuitcaseIsOpen) {
    // Stage 4's step, moved to this fixture's stage; the suitcase was opened by the step before.
    TutorialManager& t = StartTutorial(AtStep(1001));
    Row(1017).stageId = 1;
    Data().TutorialStep = 1017;
    const CosmeticConfigData& kind = LocalDataManager::Instance()->CosmeticConfig()->dataList.front();
    Ui().OpenCosmeticReward(CosmeticData(kind.id, CosmeticRarity::Rare, 0), 1);
    auto* reward = dynamic_cast<CosmeticRewardUI*>(Ui().cosmeticRewardUI.Get());
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(t.IsShowTutorial) << "not while the suitcase opens";
    ASSERT_TRUE(RunUntil([&] { return t.IsShowTutorial; }, 3.0));
    EXPECT_EQ(t.Target(), &reward->button->object());
    ASSERT_TRUE(Settle());
    Input::QueueTap(Middle(t.HoleOnScreen()));
    Frames(1);
    EXPECT_EQ(Data().TutorialStep, 1018);
    EXPECT_FALSE(reward->IsShown());
    LocalDataManager::Instance()->LoadGameConfigData();
}

TEST_F(TutorialTest, TheCollectionStepsLeadFromTheButtonThroughTheFirstItemToWearingIt) {
    // Stage 4's steps, moved to this fixture's stage, with the item the suitcase step gave.
    TutorialManager& t = StartTutorial(AtStep(1018));
    for (int step : {1018, 1019, 1020}) Row(step).stageId = 1;
    const CosmeticConfigData& kind = LocalDataManager::Instance()->CosmeticConfig()->dataList.front();
    CosmeticData item(kind.id, CosmeticRarity::Common, 0);
    item.Id = 1;
    Data().CosmeticData.Cosmetics = {item};
    Data().CosmeticIndex = 2;
    t.TriggerTutorial(0.0f);
    Frames(1);
    ASSERT_TRUE(t.IsShowTutorial);
    EXPECT_EQ(t.Target(), &Ui().cosmeticBtn->object());
    EXPECT_TRUE(Ui().cosmeticBtn->interactable()) << "the step enables the button it points at";
    ASSERT_TRUE(Settle());
    Input::QueueTap(Middle(t.HoleOnScreen()));
    Frames(1);
    EXPECT_EQ(Data().TutorialStep, 1019);
    auto* screen = dynamic_cast<CosmeticUI*>(Ui().cosmeticUI.Get());
    ASSERT_TRUE(screen && screen->IsShown());

    ASSERT_TRUE(RunUntil([&] { return t.IsShowTutorial && t.Settled(); }, 3.0));
    EXPECT_EQ(t.Target(), &screen->items.front()->object());
    EXPECT_EQ(t.Target()->name(), "CosmeticItem_0");
    Input::QueueTap(Middle(t.HoleOnScreen()));
    Frames(1);
    EXPECT_EQ(Data().TutorialStep, 1020);
    ASSERT_TRUE(screen->infoObj->activeInHierarchy()) << "the item's panel";

    ASSERT_TRUE(RunUntil([&] { return t.IsShowTutorial && t.Settled(); }, 3.0));
    EXPECT_EQ(t.Target(), &screen->equipBtn->object());
    Input::QueueTap(Middle(t.HoleOnScreen()));
    Frames(1);
    EXPECT_EQ(Data().TutorialStep, 1021);
    EXPECT_EQ(Data().CosmeticData.HatEquiped + Data().CosmeticData.ClothEquiped + Data().CosmeticData.UtensilEquiped, 1)
        << "the item is worn";
    EXPECT_FALSE(t.IsShowTutorial);
    EXPECT_FALSE(screen->IsShown()) << "the step ends on the main screen";
    LocalDataManager::Instance()->LoadGameConfigData();
}

}  // namespace
}  // namespace paw::game::test
