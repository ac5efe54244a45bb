// What the stations step on fixed steps and on delayed calls: the energy effect's grow and shrink,
// the magic circle's fades and the repeated smoke and bubbles.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/stations/ToolAnimAndFx.h"
#include "game/stations/ToolBlackSmith.h"
#include "game/stations/ToolHPPotion.h"
#include "game/stations/ToolMPPotion.h"
#include "game/stations/ToolMagicCircle.h"
#include "game/stations/ToolScrollChest.h"
#include "game/stations/support/StationFixture.h"

namespace paw::game::test {
namespace {

// Moves time forward in exact fixed steps or seconds and checks how station effects progress
// between their end states. The energy tests share a forge that is started in SetUp, and follow
// the scale and visibility of its fire as it grows and shrinks. The circle test follows the alpha
// of one sprite step by step. The repeat test counts particles to show when smoke and bubbles are
// played again and that Deactivated ends the chain.
class StationEnergyTest : public StationFixture {
protected:
    void SetUp() override {
        forge = NewStation<ToolBlackSmith>("Forge");
        // The two axes have different scales, so growth that used one value for both would be
        // noticed.
        forge->_Energy = energy = Skeleton(forge, "Energy", {"Fire"}, {2, 1});
        Start(forge);
    }
    Vec2 Scale() const { return energy->transform().localScale(); }
    // Reads the object's own active flag, which the forge clears once the fire has shrunk to
    // nothing.
    bool Shown() const { return energy->object().activeSelf(); }

    ToolBlackSmith* forge = nullptr;
    SkeletonAnimation* energy = nullptr;
};

TEST_F(StationEnergyTest, GrowAndShrinkReachTheirBoundsInTenFixedSteps) {
    EXPECT_EQ(forge->_EnergyOriginScale, (Vec2{2, 1}));
    EXPECT_EQ(Scale(), (Vec2{0, 0}));

    forge->Activated();
    // The fire is shown at once although its scale is still zero. Its size changes only from the
    // next fixed step on.
    EXPECT_TRUE(Shown());
    for (int step = 1; step <= 10; ++step) {
        Steps(1);
        // Each of the ten steps adds a tenth of the placed scale, so step 3 gives 0.6 in x and 0.3
        // in y.
        EXPECT_NEAR(Scale().x, 0.2f * step, 1e-4f) << "step " << step;
        EXPECT_NEAR(Scale().y, 0.1f * step, 1e-4f) << "step " << step;
    }
    // The comparison is exact, so the last step has to end on the stored scale and not on a sum
    // with rounding errors.
    EXPECT_EQ(Scale(), (Vec2{2, 1})) << "exactly the placed scale at the end";
    // Further steps must not push the fire past its placed size.
    Steps(5);
    EXPECT_EQ(Scale(), (Vec2{2, 1}));

    forge->Deactivated();
    // The loop stops after nine steps, where x is down to 0.2 and the fire is still visible. The
    // tenth step both reaches zero and hides it.
    for (int step = 1; step < 10; ++step) {
        Steps(1);
        EXPECT_NEAR(Scale().x, 2.0f - 0.2f * step, 1e-4f) << "step " << step;
        EXPECT_TRUE(Shown());
    }
    Steps(1);
    EXPECT_EQ(Scale(), (Vec2{0, 0}));
    EXPECT_FALSE(Shown());
}

TEST_F(StationEnergyTest, DeactivatingAnIdleStationNeverShowsTheEnergy) {
    forge->Activated();
    // Twenty steps are twice what a full growth or shrink needs, so each one is finished before
    // the next call.
    Steps(20);
    forge->Deactivated();
    Steps(20);
    ASSERT_FALSE(Shown());
    forge->Deactivated();
    for (int step = 0; step < 15; ++step) {
        // The checks come before the step, so the first pass looks at the state right after the
        // call, when a restarted shrink would show the fire at full size.
        EXPECT_FALSE(Shown());
        EXPECT_EQ(Scale(), (Vec2{0, 0}));
        Steps(1);
    }
}

// Making that is cut short or resumed quickly: the grow or shrink under way gives way to the new
// one, which turns the effect round from the size it had reached.
TEST_F(StationEnergyTest, AnInterruptedGrowOrShrinkTurnsRoundAndEndsInTheLaterState) {
    struct Case {
        const char* name;
        std::vector<std::pair<char, int>> script;  // 'A' Activated or 'D' Deactivated, then fixed steps
        bool grown;
    };
    const Case cases[] = {
        {"deactivated while growing", {{'A', 4}, {'D', 20}}, false},
        {"finished in the frame it began (instant completion)", {{'A', 0}, {'D', 20}}, false},
        {"activated again while shrinking", {{'A', 20}, {'D', 4}, {'A', 20}}, true},
        {"deactivated again while shrinking", {{'A', 20}, {'D', 4}, {'D', 20}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one forge, so each begins by bringing the fire back to its shrunk state.
        forge->Deactivated();
        Steps(20);
        std::vector<float> last;  // the scale over the steps after the last call, from the call on
        for (auto [call, steps] : c.script) {
            call == 'A' ? forge->Activated() : forge->Deactivated();
            // The list restarts with each call, so only the last leg is judged. For A 20, D 4, A
            // 20 it begins near 1.2, the size left after four shrink steps of 0.2.
            last = {Scale().x};
            for (int i = 0; i < steps; ++i) {
                Steps(1);
                // A hidden fire counts as zero, so disappearing during a growth or flashing up
                // after a shrink breaks the order checked below.
                last.push_back(Shown() ? Scale().x : 0.0f);
            }
        }
        // Equal neighbours are allowed because the scale stays flat once it has reached its bound.
        for (size_t i = 1; i < last.size(); ++i)
            EXPECT_TRUE(c.grown ? last[i] >= last[i - 1] : last[i] <= last[i - 1])
                << "step " << i << ": " << last[i - 1] << " to " << last[i];
        EXPECT_EQ(Shown(), c.grown);
        EXPECT_EQ(Scale(), c.grown ? (Vec2{2, 1}) : (Vec2{0, 0}));
    }
}

class ToolMagicCircleTest : public StationFixture {};

TEST_F(ToolMagicCircleTest, FadesStepByStepAndIgnoresRepeatedCalls) {
    auto* circle = NewStation<ToolMagicCircle>();
    SpriteRenderer* line = Sprite(circle, "Line", "ring");
    // The alpha starts at 1 so that set-up has to clear it, and the other channels differ so that
    // a fade touching them would be noticed.
    line->color = {0.2f, 0.4f, 0.6f, 1.0f};
    circle->_Line = line;
    Start(circle);
    EXPECT_EQ(line->color.a, 0.0f);

    circle->Deactivated();
    // Forty steps are more than a whole fade of thirty, so even a slow change would have shown by
    // now.
    Steps(40);
    EXPECT_EQ(line->color.a, 0.0f) << "an idle circle stays dark";

    circle->Activated();
    EXPECT_NEAR(line->color.a, 1.0f / 30.0f, 1e-5f) << "the first step is taken at once";
    // One step at the call and ten here make eleven of thirty.
    Steps(10);
    EXPECT_NEAR(line->color.a, 11.0f / 30.0f, 1e-4f);
    circle->Activated();
    EXPECT_NEAR(line->color.a, 11.0f / 30.0f, 1e-4f) << "a second Activated does not restart the fade";
    // This brings the total to 29 steps, just short of opaque. The single step that follows is the
    // thirtieth.
    Steps(18);
    EXPECT_LT(line->color.a, 1.0f);
    Steps(1);
    EXPECT_EQ(line->color.a, 1.0f) << "exactly opaque after 0.6 s";
    EXPECT_EQ(line->color.r, 0.2f);
    EXPECT_EQ(line->color.b, 0.6f);

    circle->Deactivated();
    // Fading out also takes its first step at the call, so 29 more are enough to reach zero.
    Steps(29);
    EXPECT_EQ(line->color.a, 0.0f);

    // Animation events fade without touching the flag Activated and Deactivated go by.
    circle->TurnOn();
    Steps(40);
    EXPECT_EQ(line->color.a, 1.0f);
    // The flag is still false after TurnOn, which is why the Deactivated below is ignored.
    EXPECT_FALSE(circle->_onRun);
    circle->Deactivated();
    Steps(40);
    EXPECT_EQ(line->color.a, 1.0f) << "not running, so Deactivated leaves it lit";
}

class StationRepeatTest : public StationFixture {};

// Each Play of a beat adds one long-lived particle, so the particle count is the number of plays.
TEST_F(StationRepeatTest, SmokeAndBubblesRepeatUntilDeactivated) {
    // The builder returns the effect next to the station because each type keeps it in a field of
    // its own, out of reach of the base pointer.
    struct Case {
        const char* name;
        std::function<std::pair<CookToolController*, ParticleEffect*>()> build;
        const char* call;
        double interval;
    };
    const Case cases[] = {
        {"ToolAnimAndFx",
         [this] {
             auto* t = NewStation<ToolAnimAndFx>();
             t->_FX = Effect(t, "FX", Fx::Beat);
             return std::pair<CookToolController*, ParticleEffect*>{t, t->_FX};
         },
         "DoSmoke", 2.0},
        {"ToolScrollChest",
         [this] {
             auto* t = NewStation<ToolScrollChest>();
             t->_Smoke = Effect(t, "Smoke", Fx::Beat);
             return std::pair<CookToolController*, ParticleEffect*>{t, t->_Smoke};
         },
         "DoSmoke", 2.0},
        {"ToolHPPotion",
         [this] {
             auto* t = NewStation<ToolHPPotion>();
             t->_Energy = Skeleton(t, "Energy", {"Fire"});
             t->_Bubble = Effect(t, "Bubble", Fx::Beat);
             return std::pair<CookToolController*, ParticleEffect*>{t, t->_Bubble};
         },
         "DoBubble", 1.5},
        {"ToolMPPotion",
         [this] {
             auto* t = NewStation<ToolMPPotion>();
             // The fire is required here: without it this potion does not start its bubbles and
             // there would be nothing to count.
             t->_Energy = Skeleton(t, "Energy", {"Fire"});
             t->_Bubble = Effect(t, "Bubble", Fx::Beat);
             return std::pair<CookToolController*, ParticleEffect*>{t, t->_Bubble};
         },
         "DoBubble", 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto [station, fx] = c.build();
        Start(station);
        Seconds(1);
        ASSERT_EQ(fx->particleCount(), 0u);

        station->Activated();
        EXPECT_EQ(fx->particleCount(), 1u) << "played at once";
        // At 0.7 s the first repeat is not yet due for either interval, so the second play comes
        // from the call alone.
        Seconds(0.7);
        // Activated again after the beat ended: one more play, and the chain starts over from here.
        station->Activated();
        EXPECT_EQ(fx->particleCount(), 2u);
        // With an interval of 1.5 s this waits 3.1 s, which covers the repeats at 1.5 s and 3 s
        // and takes the count from 2 to 4. A surviving first chain would add plays at 0.8 s and
        // 2.3 s and give 6.
        Seconds(2 * c.interval + 0.1);
        EXPECT_EQ(fx->particleCount(), 4u) << "one chain, every " << c.interval << " s";
        EXPECT_TRUE(station->IsInvoking(c.call));

        station->Deactivated();
        EXPECT_FALSE(station->IsInvoking(c.call));
        EXPECT_FALSE(fx->isPlaying());
        // Three whole intervals pass, so a repeat left pending by Deactivated would have raised
        // the count.
        Seconds(3 * c.interval);
        EXPECT_EQ(fx->particleCount(), 4u) << "no play after Deactivated";
    }
}

}  // namespace
}  // namespace paw::game::test
