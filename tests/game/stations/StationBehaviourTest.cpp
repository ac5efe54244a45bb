// Station behaviour beyond the idle and making looks: ToolAnimAndFx's appear animation, bonus
// station and failed idle animation, the scissors' draw order and the hammer's sparkles.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/render/ShapeRenderer.h"
#include "game/stations/ToolAnimAndFx.h"
#include "game/stations/ToolHammer.h"
#include "game/stations/ToolPen.h"
#include "game/stations/ToolScissors.h"
#include "game/stations/ToolScrollChest.h"
#include "game/stations/support/StationFixture.h"

namespace paw::game::test {
namespace {

// Drives single stations through enabling, Activated and Deactivated, and checks the effects that
// come with their animations. Pot returns a station that has not been started, so a test can still
// change names, skeleton data or the bonus link before set-up uses them. Results are read from the
// current animation, the pending delayed calls, the draw order and the log. Particle counts stand
// for the number of times an effect was played.
class ToolAnimAndFxTest : public StationFixture {
protected:
    ToolAnimAndFx* Pot(const std::string& name) {
        auto* t = NewStation<ToolAnimAndFx>(name);
        t->_Obj = Skeleton(t, "Obj", {"Appear", "Work", "Rest"});
        // The beat effect adds one long-lived particle for each play, which lets a test count
        // plays afterwards.
        t->_FX = Effect(t, "FX", Fx::Beat);
        t->_AppearAnimName = "Appear";
        t->_ActivateAnimName = "Work";
        t->_IdleAnimName = "Rest";
        return t;
    }
};

TEST_F(ToolAnimAndFxTest, TheAppearAnimationPlaysOneFrameAfterEachEnable) {
    ToolAnimAndFx* pot = Pot("Pot");
    auto* chest = NewStation<ToolScrollChest>("Chest");
    chest->_Obj = Skeleton(chest, "Obj", {"Down"});
    // The second round shows that the animation belongs to every enable and not just to the first.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first enable" : "enabled again");
        pot->object().SetActive(true);
        chest->object().SetActive(true);
        // Straight after enabling nothing plays yet. The animation begins only with the next
        // frame.
        EXPECT_EQ(pot->_Obj->CurrentAnimation(0), "");
        EXPECT_EQ(chest->_Obj->CurrentAnimation(0), "");
        Frames(1);
        EXPECT_EQ(pot->_Obj->CurrentAnimation(0), "Appear");
        EXPECT_FALSE(pot->_Obj->IsLooping(0));
        EXPECT_EQ(chest->_Obj->CurrentAnimation(0), "Down");
        pot->object().SetActive(false);
        chest->object().SetActive(false);
        // Without clearing the tracks, the last animation would still be current and the empty
        // check of the next round would fail.
        pot->_Obj->ClearTracks();
        chest->_Obj->ClearTracks();
    }
}

// The bonus station follows DoAppear, Activated and ClearTrack but is never deactivated, so its
// smoke goes on after the main station stops.
TEST_F(ToolAnimAndFxTest, TheBonusStationIsDrivenAlongButNeverDeactivated) {
    ToolAnimAndFx* pot = Pot("Pot");
    ToolAnimAndFx* bonus = Pot("Bonus");
    // The bonus gets animation names that the main station lacks, so the checks can tell that it
    // plays its own and not those passed on from the pot.
    bonus->_Obj->SetData(Data({"Appear", "Glow", "Dim"}));
    bonus->_ActivateAnimName = "Glow";
    bonus->_IdleAnimName = "Dim";
    bonus->_AppearAnimName = "";
    pot->_BonusTool = bonus;
    Start(bonus);
    Start(pot);
    EXPECT_EQ(bonus->_Obj->CurrentAnimation(0), "") << "without a name of its own the bonus has no appear";

    bonus->_AppearAnimName = "Appear";
    pot->DoAppear();
    EXPECT_EQ(bonus->_Obj->CurrentAnimation(0), "Appear");

    pot->Activated();
    EXPECT_EQ(bonus->_Obj->CurrentAnimation(0), "Glow");
    EXPECT_TRUE(bonus->IsInvoking("DoSmoke"));
    // The pot stops 1 s after activation and the count is read at 2.1 s. The bonus has then played
    // once at the start and once at 2 s, giving two particles.
    Seconds(1);
    pot->Deactivated();
    EXPECT_EQ(pot->_Obj->CurrentAnimation(0), "Rest");
    EXPECT_FALSE(pot->IsInvoking("DoSmoke"));
    EXPECT_EQ(bonus->_Obj->CurrentAnimation(0), "Dim") << "the bonus went back to idle";
    EXPECT_TRUE(bonus->_FXOn);
    Seconds(1.1);
    EXPECT_EQ(bonus->_FX->particleCount(), 2u) << "and its smoke repeated at 2 s";

    // Scene data that loops the bonus back does not recurse for ever.
    bonus->_BonusTool = pot;
    // The two stations now point at each other, so each of these calls has to stop by itself after
    // reaching both. Endless recursion would overflow the stack here.
    pot->Activated();
    pot->Deactivated();
    pot->DoAppear();
    EXPECT_EQ(pot->_Obj->CurrentAnimation(0), "Appear");
    EXPECT_EQ(bonus->_Obj->CurrentAnimation(0), "Appear");
}

TEST_F(ToolAnimAndFxTest, AMissingIdleAnimationIsLoggedAndLeavesTheSkeletonAsItWas) {
    ToolAnimAndFx* pot = Pot("Cauldron7");
    // The skeleton has only Appear, Work and Rest, so this name cannot be found.
    pot->_IdleAnimName = "Snooze";
    // A time scale other than 1 makes it visible if the failed change resets it.
    pot->_TimeScale = 1.5f;
    Start(pot);
    pot->Activated();
    Seconds(0.2);
    float time = pot->_Obj->TrackTime(0);

    // Capturing starts after set-up and activation, so the single expected line can come only from
    // Deactivated.
    LogCapture log;
    pot->Deactivated();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Cauldron7"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("Snooze"), std::string::npos) << log.Lines()[0];
    EXPECT_EQ(pot->_Obj->CurrentAnimation(0), "Work");
    EXPECT_EQ(pot->_Obj->timeScale, 1.5f);
    // No time passes between the two readings, so the track position must match exactly. A
    // restarted animation would be back at zero.
    EXPECT_EQ(pot->_Obj->TrackTime(0), time);
    EXPECT_FALSE(pot->_FX->isPlaying()) << "the rest of Deactivated still runs";
    EXPECT_FALSE(pot->IsInvoking("DoSmoke"));
}

class ToolScissorsTest : public StationFixture {};

TEST_F(ToolScissorsTest, TheOverloadDrawsTheScissorsAboveTheStaffUntilDeactivated) {
    auto* staff = scene.CreateObject("Chef")->AddComponent<ShapeRenderer>();
    staff->sortingOrder = 530;
    for (bool pen : {false, true}) {
        SCOPED_TRACE(pen ? "ToolPen" : "ToolScissors");
        ToolScissors* tool = pen ? NewStation<ToolPen>() : NewStation<ToolScissors>();
        // Both clips are present for both tools, so playing the wrong one would work and be caught
        // by the name check below.
        tool->_Obj = Skeleton(tool, "Obj", {"Cut", "Anim"});
        tool->_Obj->renderer().sortingOrder = 12;
        Start(tool);

        tool->Activated();
        EXPECT_EQ(tool->_Obj->renderer().sortingOrder, 12) << "the plain Activated keeps the order";
        tool->Deactivated();
        tool->Activated(staff);
        // The order is taken from the staff renderer: 530 plus 2 gives 532, whatever the tool's
        // own order of 12 was.
        EXPECT_EQ(tool->_Obj->renderer().sortingOrder, 532);
        EXPECT_EQ(tool->_Obj->CurrentAnimation(0), pen ? "Anim" : "Cut") << "then the overridable Activated";
        tool->Deactivated();
        // The order from before the overload comes back, so it has to be remembered while the tool
        // is in use.
        EXPECT_EQ(tool->_Obj->renderer().sortingOrder, 12);
        EXPECT_EQ(Look(tool), "Obj=frozen");
    }
}

class ToolHammerTest : public StationFixture {};

TEST_F(ToolHammerTest, EachActionEventOfTheSwingThrowsSparkles) {
    auto* hammer = NewStation<ToolHammer>();
    hammer->_Obj = Skeleton(hammer, "Obj", {"anim"});
    hammer->_Obj->SetData(Data({"anim"}, "anim", 0.25f));
    hammer->_Sparkle = Effect(hammer, "Sparkle", Fx::Beat);
    // The effect lasts 0.1 s and the events are 0.5 s apart, so each event finds the previous play
    // finished.
    hammer->_Sparkle->duration = 0.1f;
    Start(hammer);
    Seconds(1);
    EXPECT_EQ(hammer->_Sparkle->particleCount(), 0u);

    hammer->Activated();
    // The third event would come at 1.25 s, just outside this wait, so exactly two are counted.
    Seconds(1.1);  // events at 0.25 s and 0.75 s of a 0.5 s swing
    EXPECT_EQ(hammer->_Sparkle->particleCount(), 2u);
    hammer->Deactivated();
    Seconds(1);
    EXPECT_EQ(hammer->_Sparkle->particleCount(), 2u) << "a frozen hammer fires no events";
    // A direct call works on a frozen hammer as well and adds one particle to the two already
    // there.
    hammer->DoHitFx();
    EXPECT_EQ(hammer->_Sparkle->particleCount(), 3u);
}

}  // namespace
}  // namespace paw::game::test
