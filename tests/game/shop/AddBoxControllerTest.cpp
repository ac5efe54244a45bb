// Tests of the add-box: its look and order, when it may open (at once, or after the tutorial's
// hold), and the single opening that hands its position back and pools it.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonAnimation.h"
#include "game/shop/AddBoxController.h"
#include "game/shop/support/PropFixture.h"

namespace paw::game::test {
namespace {

// The box is taken from its pool while the fixture is being constructed, so the base class must
// have the pools ready by the end of its own constructor.
class AddBoxTest : public PropFixture {
protected:
    AddBoxController* box = Take<AddBoxController>(Constants::ADDBOX_POOL_NAME);
    std::vector<Vec2> opened;

    // The position is set before SetData, which works out the sorting order from the height. Every
    // opening is recorded with the position it hands back.
    void Place(Vec2 at, bool addCharacter = false) {
        box->transform().SetPosition(at);
        box->SetData(addCharacter, [this](Vec2 p) { opened.push_back(p); });
    }
    SceneObject* Holder() const { return pools->object().FindInChildren(Constants::ADDBOX_POOL_NAME, true); }
};

TEST_F(AddBoxTest, TheTemplateIsATappableBoxWithBothLooks) {
    EXPECT_TRUE(box->object().CompareTag("AddBox"));
    EXPECT_NE(box->object().GetComponent<BoxCollider2D>(), nullptr);
    ASSERT_NE(box->skeleton.Get(), nullptr);
    ASSERT_EQ(box->dataAsset.size(), 2u);
    EXPECT_NE(box->dataAsset[0], box->dataAsset[1]);
}

TEST_F(AddBoxTest, SetDataPicksTheLookLoopsOpenAndOrdersByHeight) {
    struct Case {
        bool addCharacter;
        float y;
        int order;
    };
    // The expected orders follow 500 - 40 * y with the product cut toward zero: 0.49 gives 19.6,
    // cut to 19, so 481, and -0.01 gives 0.4, cut to 0, so 500. A lower box gets a higher order
    // and is drawn in front.
    for (Case c : {Case{true, 2.0f, 420}, Case{false, -1.3f, 552}, Case{false, 0.49f, 481}, Case{true, -0.01f, 500}}) {
        // Stopped on purpose, so the check for 1 below proves that SetData sets the speed again.
        box->skeleton->timeScale = 0.0f;
        Place({0.5f, c.y}, c.addCharacter);
        SkeletonAnimation& anim = *box->skeleton;
        EXPECT_EQ(anim.dataPtr(), box->dataAsset[c.addCharacter ? 0 : 1]) << c.y;
        EXPECT_EQ(anim.CurrentAnimation(0), "Open");
        EXPECT_TRUE(anim.IsLooping(0));
        EXPECT_EQ(anim.timeScale, 1.0f);
        EXPECT_EQ(anim.renderer().sortingOrder, c.order) << c.y;
    }
}

TEST_F(AddBoxTest, OutsideTheTutorialItOpensOnceWithItsPositionAndGoesBackToItsPool) {
    Place({1.5f, -2.0f});
    // Outside the tutorial no highlight is asked for and the box may open straight away.
    EXPECT_TRUE(tutorialDelays.empty());
    box->OnExcute();
    EXPECT_EQ(opened, (std::vector<Vec2>{{1.5f, -2.0f}}));
    EXPECT_EQ(hideBlocks, (std::vector<const SceneObject*>{&box->object()}));
    EXPECT_EQ(sounds, (std::vector<AudioType>{AudioType::UnlockStash}));
    // Opening switches the box off and puts it back under its pool's holder, ready to be taken
    // again.
    EXPECT_FALSE(box->object().activeSelf());
    EXPECT_EQ(box->object().parent(), Holder());

    box->OnExcute();
    EXPECT_EQ(opened.size(), 1u) << "a second tap before the box is placed again opens nothing";
    EXPECT_EQ(sounds.size(), 1u);
}

TEST_F(AddBoxTest, ATapThroughTheEnginesPointerDispatchOpensIt) {
    // The tap is given in screen coordinates, so a main camera is needed to convert the world
    // point.
    scene->CreateObject("Main Camera")->AddComponent<Camera>();
    Place({0.5f, -1.0f});
    // The collider sits a little above the box's foot.
    Input::QueueTap(Camera::Main()->WorldToScreen(Vec2{0.5f, -0.7f}));
    Frames(1);
    // The callback gets the box's own position, y -1.0, and not the tapped point at -0.7.
    EXPECT_EQ(opened, (std::vector<Vec2>{{0.5f, -1.0f}}));
    EXPECT_EQ(sounds, (std::vector<AudioType>{AudioType::UnlockStash}));
}

TEST_F(AddBoxTest, AtStep1004ItHighlightsAndIgnoresTapsForItsFirstSecondAndAHalf) {
    // Set before the box is placed, because placing is what starts the highlight and the hold.
    Data().TutorialStep = 1004;
    Place({0.0f, 1.0f}, true);
    EXPECT_EQ(tutorialDelays, (std::vector<float>{0.75f})) << "the highlight itself waits 0.75 s";

    Seconds(1.45);
    // At 1.45 s the hold still applies. The early tap must not use the box up: it stays active,
    // makes no sound and can still be opened later.
    box->OnExcute();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(hideBlocks.empty());
    EXPECT_TRUE(box->object().activeSelf());

    // Brings the total to 1.5 s, the end of the hold.
    Seconds(0.05);
    box->OnExcute();
    EXPECT_EQ(opened, (std::vector<Vec2>{{0.0f, 1.0f}}));
    EXPECT_EQ(tutorialDelays.size(), 1u);
}

TEST_F(AddBoxTest, AReusedBoxIsNotUnlockedEarlyByItsLastUse) {
    Data().TutorialStep = 1004;
    Place({0.0f, 0.0f});
    Seconds(1.0);
    pools->ReturnObject(&box->object(), Constants::ADDBOX_POOL_NAME);
    // The pool has to hand back the very same box, or the test would say nothing about a hold left
    // from its last use.
    ASSERT_EQ(Take<AddBoxController>(Constants::ADDBOX_POOL_NAME), box);

    Place({2.0f, 0.0f});
    Seconds(1.0);  // the first placing's hold would have ended by now
    box->OnExcute();
    EXPECT_TRUE(opened.empty());
    // Now 1.5 s have passed since the second placing, so the hold was counted from there.
    Seconds(0.5);
    box->OnExcute();
    EXPECT_EQ(opened, (std::vector<Vec2>{{2.0f, 0.0f}}));
}

TEST_F(AddBoxTest, WithoutASaveTreeTheBoxOpensAtOnce) {
    // With no save there is no tutorial step to read, so no hold applies and the first tap opens
    // the box.
    DropTheSave();
    Place({0.0f, 0.0f});
    box->OnExcute();
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace paw::game::test
