// Completing a stage, the camera's scroll limits and the background fit.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/shop/support/StageTestGame.h"
#include "game/ui/CameraManager.h"
#include "game/ui/FitScreenBackGround.h"

namespace paw::game::test {
namespace {

// Covers the move from one stage to the next and the view that frames a stage. NextStage is
// checked in two steps: the saved data changes within the call, while the old stage goes and the
// new one opens over the following frames. The camera tests start a stage so that its edges reach
// CameraManager, and the two sizing functions are checked by plain numbers without a scene.
class StageChangeTest : public StageTestGame {};

TEST_F(StageChangeTest, NextStageGrantsTheRewardAndStartsTheNextStageAfterAFixedStep) {
    struct Case {
        int from, to;
    };
    // Stage 7 has no successor, so it starts again as itself, and its progress is cleared all the
    // same.
    for (Case c : {Case{5, 6}, Case{6, 7}, Case{7, 7}}) {
        SCOPED_TRACE(c.from);
        NewStageGame();
        GameData save = RunningSave(c.from);
        save.PlayLevelTime = 321;
        // Play time, gold and a bought upgrade are filled in so that the checks for 0 and an empty
        // StageData prove a reset.
        save.CurrentStage.Gold = 5000;
        save.CurrentStage.CurrentUpgradeIds = {501};
        StageController* old = StartStage(save);
        ASSERT_NE(old, nullptr);
        int diamondsBefore = GameManager::Instance()->gameData().Diamond;
        const RewardData reward = old->StageConfig().expandReward;
        // Any other kind of reward must leave the diamond count as it was.
        int rewardDiamonds = reward.type == RewardType::Diamond ? reward.value : 0;
        Ref<StageController> oldRef(old);
        StageManager::Instance()->NextStage();
        const GameData& data = GameManager::Instance()->gameData();
        EXPECT_EQ(data.StageId, c.to);
        EXPECT_EQ(data.PlayLevelTime, 0);
        EXPECT_EQ(data.CurrentStage, StageData{});
        EXPECT_EQ(data.Diamond, diamondsBefore + rewardDiamonds);
        Frames(1);
        EXPECT_FALSE(oldRef) << "the old stage is gone";
        StageController* next = StageManager::Current();
        ASSERT_NE(next, nullptr);
        // Waits for the new stage to be ready for customers, but gives up after 350 frames so that
        // a stage that never opens fails the test and does not hang it.
        for (int i = 0; i < 70 * 5 && !next->CanSpawn(); ++i) Frames(1);
        EXPECT_TRUE(next->CanSpawn());
        EXPECT_EQ(next->StageId(), c.to);
        EXPECT_EQ(next->object().parent(), &StageManager::Instance()->object());
    }
}

TEST_F(StageChangeTest, TheCameraStaysBetweenTheStageEdges) {
    scene->CreateObject("Main Camera")->AddComponent<Camera>();
    StageController* stage = StartStage(RunningSave(1));
    ASSERT_NE(stage, nullptr);
    CameraManager* cam = CameraManager::Instance();
    ASSERT_NE(cam, nullptr);
    // Fixture edges: top 8, bottom -6; half-height 4.75.
    cam->SetCameraPos({0, -20});
    // The view may not pass the bottom edge, so the centre stops half a view above it: -6 + 4.75 =
    // -1.25. At the top it stops at 8 - 4.75 = 3.25, and the 1 asked for below lies between the
    // two.
    EXPECT_FLOAT_EQ(cam->CameraPos().y, -6 + 4.75f);
    cam->SetCameraPos({0, 20});
    EXPECT_FLOAT_EQ(cam->CameraPos().y, 8 - 4.75f);
    cam->SetCameraPos({0, 1});
    EXPECT_FLOAT_EQ(cam->CameraPos().y, 1);
    // A stage shorter than the view: the bottom limit wins.
    cam->SetEdgePoint({0, 2}, {0, -2});
    // The limits cross here: the top allows at most -2.75 and the bottom at least 2.75, and the
    // camera goes to 2.75. SetEdgePoint applies this at once, without another SetCameraPos.
    EXPECT_FLOAT_EQ(cam->CameraPos().y, -2 + 4.75f);
}

TEST_F(StageChangeTest, OnANarrowPhoneTheCameraKeepsTheShopsWidthAndClampsWithItsTallerView) {
    // Screen's size is shared by all tests, so the destructor puts it back even when an ASSERT
    // leaves this test early.
    struct ScreenBack {
        ~ScreenBack() { Screen::width = 540, Screen::height = 960; }
    } screenBack;
    Screen::width = 1170, Screen::height = 2532;  // 19.5:9
    Camera* camera = scene->CreateObject("Main Camera")->AddComponent<Camera>();
    StageController* stage = StartStage(RunningSave(1));
    ASSERT_NE(stage, nullptr);
    CameraManager* cam = CameraManager::Instance();
    // The height grows by the ratio of the two screen shapes: about 2.164 / 1.778 = 1.217, so 4.75
    // becomes about 5.78.
    const float half = 4.75f * (2532.0f / 1170.0f) / (16.0f / 9.0f);
    EXPECT_FLOAT_EQ(camera->halfHeight, half);
    EXPECT_FLOAT_EQ(cam->camHalfHeight, half);
    EXPECT_NEAR(camera->ViewRect({1170, 2532}).w, 2.0f * 4.75f * 9.0f / 16.0f, 1e-4f);  // the 9:16 width
    cam->SetCameraPos({0, -20});
    EXPECT_FLOAT_EQ(cam->CameraPos().y, -6 + half);
}

TEST(CameraManagerTest, ScreensNarrowerThanNineBySixteenSeeMoreHeightUpToTwentyOneByNine) {
    struct Case {
        int w, h;
        float halfHeight;
    };
    const Case cases[] = {
        {540, 960, 4.75f},                           // 9:16: the shop as laid out
        {1080, 1920, 4.75f},                         // the same shape, more pixels
        {768, 1024, 4.75f},                          // wider (a tablet): unchanged, the sides show more
        {960, 540, 4.75f},                           // landscape: unchanged
        {1170, 2532, 4.75f * 2532 / 1170 * 9 / 16},  // 19.5:9
        {900, 2100, 4.75f * 21 / 16},                // 21:9 exactly
        {500, 2000, 4.75f * 21 / 16},                // past 21:9: no taller than at 21:9
        {0, 960, 4.75f},                             // no screen yet
    };
    // At 21:9 the factor is (21/9) / (16/9) = 21/16, giving about 6.23. The 500x2000 screen has a
    // ratio of 4 and stops at that same value, and a width of 0 gives the base height without a
    // division by zero.
    for (const Case& c : cases)
        EXPECT_NEAR(CameraManager::FittedHalfHeight(4.75f, c.w, c.h), c.halfHeight, 1e-4f) << c.w << "x" << c.h;
}

TEST(FitScreenBackGroundTest, TheBackgroundCoversTheView) {
    struct Case {
        float w, h, halfHeight, screenW, screenH, scale;
    };
    const Case cases[] = {
        {10, 20, 5, 1080, 1920, 0.5625f},  // b = 0.5, c ≈ 0.5625
        {4, 10, 5, 1080, 1920, 1.0f},      // b = 1 exactly and c above 1: unchanged
        {2, 5, 5, 1080, 1920, 2.8125f},    // too small: grows to cover the width
    };
    // The view is 10 high and 10 × 1080 / 1920 = 5.625 wide. The 10x20 picture needs 0.5 for the
    // height and 0.5625 for the width, so the larger wins; the 2x5 one needs 2 and 2.8125.
    for (const Case& c : cases)
        EXPECT_NEAR(FitScreenBackGround::CoverScale(c.w, c.h, c.halfHeight, c.screenW, c.screenH), c.scale, 1e-4)
            << c.w << "x" << c.h;
}

}  // namespace
}  // namespace paw::game::test
