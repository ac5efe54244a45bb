// The main screen: which controls a stage and the tutorial make available, the counters, the
// progress bar and its arrow, the click guard, and buttons that open what they name.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/GameUtilities.h"
#include "game/ui/AdjustCanvas.h"
#include "game/ui/CommonUI.h"
#include "game/ui/StageUpgradeUI.h"
#include "game/ui/support/UiTestGame.h"

namespace paw::game::test {
namespace {

// Adds nothing to UiTestGame but a name for the tests. The wheel test at the end of the file uses
// it too, from a second block of the same unnamed namespace.
class MainScreenTest : public UiTestGame {};

TEST_F(MainScreenTest, StagesAndTutorialStepsDecideTheControls) {
    struct Case {
        int stage;
        int step;
        bool bottomBar;
        bool upgradeEnabled;
        bool diamonds;
    };
    // The first two rows share stage 1, so the tutorial step alone brings in the bottom bar and
    // the upgrade button. The diamond counter is off in both and on in the later rows.
    const Case cases[] = {
        {1, 1005, false, false, false},
        {1, 1010, true, true, false},
        {3, 1020, true, true, true},
        {5, 1023, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", step " << c.step);
        GameData save = RunningSave(c.stage);
        save.TutorialStep = c.step;
        ASSERT_NE(StartWithInterface(save), nullptr);
        UIManager& ui = Ui();
        // Asked of the whole hierarchy, so a bar left active under a hidden parent counts as
        // hidden.
        EXPECT_EQ(ui.bottomBar->activeInHierarchy(), c.bottomBar);
        EXPECT_EQ(ui.upgradeBtn->interactable(), c.upgradeEnabled);
        EXPECT_EQ(ui.upgradeBtn->object().child(0)->activeSelf(), c.upgradeEnabled) << "the icon of a disabled button";
        EXPECT_EQ(ui.commonUI->diamondCounter->activeSelf(), c.diamonds);
        // Screens this build lacks keep their buttons hidden; the next-stage button is always there.
        for (const Ref<UIButton>* b : {&ui.marketingBtn, &ui.instantGoldBtn, &ui.buffTimeBtn, &ui.cheatBtn})
            EXPECT_FALSE((*b)->object().activeSelf()) << (*b)->object().name();
        // Stages gate the controls in two ways: the store and the settings are hidden until their
        // stage, while the boosts and the collection stay visible and merely can't be pressed.
        EXPECT_EQ(ui.storeBtn->object().activeSelf(), c.stage >= 4) << "the store from the fourth stage";
        EXPECT_TRUE(ui.merchandiseBtn->object().activeSelf());
        EXPECT_EQ(ui.merchandiseBtn->interactable(), c.stage >= 2) << "the boosts from the second stage";
        EXPECT_TRUE(ui.cosmeticBtn->object().activeSelf());
        EXPECT_EQ(ui.cosmeticBtn->interactable(), c.stage >= 4) << "the collection from the fourth stage";
        EXPECT_TRUE(ui.nextStageBtn->object().activeSelf());
        EXPECT_EQ(ui.settingBtn->object().activeSelf(), c.stage >= 2) << "the settings from the second stage";
    }
}

TEST_F(MainScreenTest, CountersProgressAndTheUpgradeArrowFollowTheStage) {
    GameData save = RunningSave(1);
    // A step at which the controls test above finds the bottom bar shown and the upgrade button
    // enabled.
    save.TutorialStep = 1020;
    save.CurrentStage.Gold = 1234567;
    save.Diamond = 42;
    StageController* stage = StartWithInterface(save);
    ASSERT_NE(stage, nullptr);
    UIManager& ui = Ui();
    // The expected text comes from the same formatter the game uses, so this checks which amount
    // is shown and not how it is written.
    EXPECT_EQ(ui.commonUI->goldText->text, GameUtilities::ConvertGold(1234567));
    EXPECT_EQ(ui.commonUI->diamondText->text, "42");
    ASSERT_FALSE(stage->StageConfig().upgrades.empty());
    EXPECT_TRUE(ui.upgradeArrow->activeSelf()) << "the first pending upgrade is affordable";
    EXPECT_EQ(ui.stageNameText->text, stage->StageConfig().name);

    // Takes away exactly what the player has, leaving 0. No frame runs before the checks, so the
    // counter and the arrow must be redrawn as part of the change itself.
    GameManager::Instance()->AddPlayerCurrency(CurrencyType::Gold, -Gold());
    EXPECT_EQ(ui.commonUI->goldText->text, GameUtilities::ConvertGold(0));
    EXPECT_FALSE(ui.upgradeArrow->activeSelf());

    // The bar takes any fraction, but the arrow waits for a full one: at 0.99 it is still off and
    // at 1.0 it comes on.
    ui.UpdateProgress(0.99f);
    EXPECT_FLOAT_EQ(ui.progressImg->fillAmount, 0.99f);
    EXPECT_FALSE(ui.nextStageArrow->activeSelf());
    ui.UpdateProgress(1.0f);
    EXPECT_TRUE(ui.nextStageArrow->activeSelf());
}

TEST_F(MainScreenTest, TheUpgradeButtonOpensTheListAndAPressOnItNeverReachesTheShop) {
    GameData save = RunningSave(1);
    save.TutorialStep = 1020;
    ASSERT_NE(StartWithInterface(save), nullptr);
    UIManager& ui = Ui();
    // A copy of the position, so that it keeps the value from before the drag while the camera
    // itself may move.
    Vec2 camera = Camera::Main()->object().transform().position();
    // A drag that starts on the button pans nothing.
    Vec2 at = CentreOf(ui.upgradeBtn->object());
    // Press, move and release are each given a frame of their own, so that the game sees a drag in
    // progress between them and would have the time to pan.
    Input::Queue({PointerPhase::Down, at, 0});
    Frames(1);
    // Far enough, at 300 units along y, that the view would shift if the shop took the drag.
    Input::Queue({PointerPhase::Move, at + Vec2{0, -300}, 0});
    Frames(1);
    EXPECT_EQ(Camera::Main()->object().transform().position().y, camera.y);
    // The pointer is released back over the button's centre, so the whole gesture still counts as
    // a press of it and opens the list, in spite of the way it took.
    Input::Queue({PointerPhase::Up, at, 0});
    Frames(1);
    EXPECT_TRUE(ui.stageUpgradeUI->IsShown());
}

// Two separate wrappers are used on purpose: the guard's memory of the last press is shared
// between them, so a press on one blocks the other for the rest of that frame.
TEST(ClickGuard, OnePressPerFrameAcrossTheInterface) {
    int first = 0, second = 0;
    auto a = GameUtilities::Guarded([&] { ++first; });
    auto b = GameUtilities::Guarded([&] { ++second; });
    // The frame number is set by hand, as no game is running here. At 500 the first call goes
    // through and the second is dropped; at 501 the second wrapper works, which shows that the
    // dropped press left no lasting block.
    Time::frameCount = 500;
    a();
    b();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "a second press in the same frame is dropped";
    Time::frameCount = 501;
    b();
    EXPECT_EQ(second, 1);
}

TEST(AdjustCanvas, TallScreensMatchTheWidthWideOnesTheHeight) {
    struct Case {
        Vec2 screen;
        float match;
    };
    // The border is a width to height ratio of 9 to 16, or 0.5625, and the border itself still
    // matches the width. 1080 by 1920 and 540 by 960 lie exactly on it and give 0, as does the
    // taller 1080 by 2400 at 0.45. 1080 by 1900 is about 0.568, just past it, and already gives 1.
    // No value between 0 and 1 is expected near the border.
    const Case cases[] = {{{1080, 1920}, 0.0f}, {{540, 960}, 0.0f},   {{1080, 2400}, 0.0f},
                          {{1536, 2048}, 1.0f}, {{1080, 1900}, 1.0f}, {{960, 540}, 1.0f}};
    for (const Case& c : cases) EXPECT_EQ(AdjustCanvas::MatchFor(c.screen), c.match) << c.screen.x << "x" << c.screen.y;
}

}  // namespace
}  // namespace paw::game::test

namespace paw::game::test {
namespace {

TEST_F(MainScreenTest, TheWheelScrollsTheShopButNotFromTheInterface) {
    GameData save = RunningSave(1);
    save.TutorialStep = 1020;
    ASSERT_NE(StartWithInterface(save), nullptr);
    auto* pan = CameraManager::Instance();
    // A tall shop, the view at its bottom: a turn down stays there, a turn up moves up.
    pan->SetEdgePoint({0, 20}, {0, -20});
    // A position of -100 lies well beyond the lower edge at -20, so the camera is stopped at the
    // lowest place the edges allow.
    pan->SetCameraPos({0, -100});
    // Read back instead of worked out, because the place where the view stops need not be the edge
    // value itself.
    const float bottom = pan->CameraPos().y;
    // A negative turn scrolls down. The view is already at its lowest, so it has to stay exactly
    // where it is.
    Input::QueueWheel({270, 480}, -1.0f);
    Frames(1);
    EXPECT_EQ(pan->CameraPos().y, bottom);
    Input::QueueWheel({270, 480}, 1.0f);
    Frames(1);
    // Kept as the reference for the last check, since the distance of one turn is not fixed by
    // this test.
    const float up = pan->CameraPos().y;
    EXPECT_GT(up, bottom);
    // The same upward turn as before, with only the pointer's place changed, so a view that stays
    // put is due to the button under it.
    Input::QueueWheel(CentreOf(Ui().upgradeBtn->object()), 1.0f);
    Frames(1);
    EXPECT_EQ(pan->CameraPos().y, up) << "a turn over a button is the interface's";
}

}  // namespace
}  // namespace paw::game::test
