// The frame loop: the order of the phases within a frame, fixed steps and the frame clocks.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/render/NullRenderer.h"
#include "engine/sched/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

/// Notes "input" in the journal when a press reaches it.
class PressProbe final : public Component, public PointerHandler {
public:
    // Keeps a reference, so the journal must outlive the component.
    explicit PressProbe(Journal& journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData&) override { journal_.push_back("input"); }

private:
    Journal& journal_;
};

using FrameLoopTest = EngineTest;

// Waits once for the given kind, then notes its label. The label is taken by value because a
// coroutine keeps its own copy of such a parameter across the wait, while the journal is held by
// reference and must still exist on resumption. Zero seconds and an always-true condition add no
// delay of their own, so the label shows where in the frame each kind is resumed.
Routine Wait(Journal& journal, WaitKind kind, std::string label) {
    switch (kind) {
        case WaitKind::FixedStep:
            co_await FixedStep{};
            break;
        case WaitKind::NextFrame:
            co_await NextFrame{};
            break;
        case WaitKind::Seconds:
            co_await Seconds{0.0f};
            break;
        case WaitKind::Until:
            co_await WaitUntil{[] { return true; }};
            break;
        case WaitKind::EndOfFrame:
            co_await EndOfFrame{};
            break;
        default:
            break;
    }
    journal.push_back(label);
}

TEST_F(FrameLoopTest, OneFrameRunsThePhasesInOrder) {
    NullRenderer renderer;
    loop.SetRenderer(&renderer);
    Recorder* a = AddRecorder(scene.CreateObject("A"), "A");
    SceneObject* doomed = scene.CreateObject("D");
    // Quiet leaves D's start and per-frame hooks out of the journal, while its disable and destroy
    // are still noted.
    AddRecorder(doomed, "D")->Quiet();
    // Asked for in the late phase, but D goes only after rendering and the end-of-frame routines,
    // as the last two entries show.
    a->On("late", [&] { scene.Destroy(doomed); });

    // Started before the frame, in the order the journal should show them within phase 5.
    a->StartRoutine(Wait(journal, WaitKind::EndOfFrame, "routine:end"));
    a->StartRoutine(Wait(journal, WaitKind::FixedStep, "routine:fixed"));
    a->StartRoutine(Wait(journal, WaitKind::NextFrame, "routine:next"));
    a->StartRoutine(Wait(journal, WaitKind::Seconds, "routine:seconds"));
    a->StartRoutine(Wait(journal, WaitKind::Until, "routine:until"));
    a->Invoke("call", 0.0f, [&] { journal.push_back("invoke"); });
    bool updated = false;
    Tween::Float(*a, 0, 1, 10.0f, [](float) {}).OnUpdate([&] {
        // The exchange returns the old value, so only the first update of the tween is noted.
        if (!std::exchange(updated, true)) journal.push_back("tween");
    });
    SceneObject* ui = scene.CreateObject("Canvas");  // a canvas object's image covers the screen
    ui->AddComponent<Canvas>();
    ui->AddComponent<UiImage>();
    ui->AddComponent<PressProbe>(journal);
    Input::Queue({PointerPhase::Down, {10, 10}, 0});
    loop.AfterNextRender([&](Renderer&) { journal.push_back("render"); });
    // Drops the create and enable entries of the setup, so that the journal holds just the frame
    // below.
    Take();

    loop.RunFrame(0.02f);  // exactly one fixed step

    EXPECT_EQ(Take(), (Journal{"A:start", "A:fixed", "routine:fixed", "input", "A:frame", "routine:next",
                               "routine:seconds", "routine:until", "invoke", "tween", "A:late", "render", "routine:end",
                               "D:disable", "D:destroy"}));
}

// Every frame below has exactly one fixed step, so each phase shows up once per frame.
TEST_F(FrameLoopTest, BehavioursMadeDuringAPhaseJoinTheNextPhase) {
    struct Case {
        const char* phase;
        Journal firstFrame;   // the newcomer's hooks in the frame it was made
        Journal secondFrame;  // and in the frame after
    };
    // A newcomer made in the fixed phase still starts and gets the frame and late hooks in that
    // frame, but its first fixed step is in the next one. Made in the frame or late phase, it is
    // only created and enabled at first, then starts ahead of the next frame's fixed step.
    const Case cases[] = {
        {"fixed", {"N:create", "N:enable", "N:start", "N:frame", "N:late"}, {"N:fixed", "N:frame", "N:late"}},
        {"frame", {"N:create", "N:enable"}, {"N:start", "N:fixed", "N:frame", "N:late"}},
        {"late", {"N:create", "N:enable"}, {"N:start", "N:fixed", "N:frame", "N:late"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Journal j;  // outlives the scene, whose teardown still reports
        Scene s;
        FrameLoop l(s);
        auto* maker = s.CreateObject("Maker")->AddComponent<Recorder>(j, "M");
        maker->Quiet();
        bool made = false;
        maker->On(c.phase, [&] {
            // The hook runs every frame, but the flag lets it make a single newcomer.
            if (std::exchange(made, true)) return;
            s.CreateObject("New")->AddComponent<Recorder>(j, "N");
        });
        // Empties the journal and keeps the entries that begin with "N:", so each call returns
        // what happened to the newcomer since the call before.
        auto newcomer = [&j] {
            Journal out;
            for (auto& e : std::exchange(j, {}))
                if (e.rfind("N:", 0) == 0) out.push_back(e);
            return out;
        };
        l.RunFrame(0.02f);
        EXPECT_EQ(newcomer(), c.firstFrame);
        l.RunFrame(0.02f);
        EXPECT_EQ(newcomer(), c.secondFrame);
    }
}

// A headless frame is 1/70 s and a fixed step 0.02 s, so a frame is worth about 0.71 of a step and
// must run either none or one.
TEST_F(FrameLoopTest, HeadlessFramesRunFiftyFixedStepsASecond) {
    std::vector<int> steps;
    for (int i = 0; i < 7000; ++i) {
        loop.RunFrame(FrameLoop::kHeadlessFrame);
        steps.push_back(loop.lastFixedSteps());
    }
    for (int s : steps) ASSERT_TRUE(s == 0 || s == 1) << s;
    EXPECT_EQ(std::accumulate(steps.begin(), steps.begin() + 70, 0), 50);
    // 7 frames are 0.1 s: every window of 7 holds exactly 5 steps, so no drift builds up.
    for (size_t i = 0; i + 7 <= steps.size(); i += 7)
        ASSERT_EQ(std::accumulate(steps.begin() + i, steps.begin() + i + 7, 0), 5) << "frames from " << i;
    // 7000 frames are 100 s, and 50 steps a second make 5000.
    EXPECT_EQ(Time::fixedStepCount, 5000u);
    EXPECT_EQ(Time::frameCount, 7000u);
}

TEST_F(FrameLoopTest, FixedStepsFollowTheTimeScale) {
    struct Case {
        float scale;
        uint64_t steps;  // over 70 headless frames
    };
    for (Case c : {Case{0.0f, 0}, Case{0.5f, 25}, Case{1.0f, 50}, Case{2.0f, 100}}) {
        SCOPED_TRACE(c.scale);
        FrameLoop l(scene);
        // Must come after the loop is made, since making a FrameLoop sets the time scale back to
        // 1. The same reset starts the counters from zero for each case.
        Time::timeScale = c.scale;
        for (int i = 0; i < 70; ++i) l.RunFrame(FrameLoop::kHeadlessFrame);
        // At scale 0.5 the 70 frames give 0.5 s of scaled time, hence 25 steps, while the unscaled
        // clock still reads 1 s.
        EXPECT_EQ(Time::fixedStepCount, c.steps);
        EXPECT_NEAR(Time::time, c.scale * 1.0, 1e-5);
        EXPECT_NEAR(Time::unscaledTime, 1.0, 1e-5);
    }
}

TEST_F(FrameLoopTest, DeltaReadsTheFixedStepInsideFixedStepsAndTheFrameOtherwise) {
    Recorder* r = AddRecorder(scene.CreateObject("R"), "R");
    std::vector<float> fixedDeltas, frameDeltas;
    r->On("fixed", [&] {
        EXPECT_TRUE(Time::inFixedStep);
        fixedDeltas.push_back(Time::delta);
    });
    r->On("frame", [&] {
        EXPECT_FALSE(Time::inFixedStep);
        frameDeltas.push_back(Time::delta);
    });
    Time::timeScale = 1.5f;
    // 0.075 s holds three whole steps of 0.02 s. The 0.015 s left over is too short for a fourth.
    loop.RunFrame(0.05f);  // 0.075 s scaled: three fixed steps
    ASSERT_EQ(fixedDeltas.size(), 3u);
    for (float d : fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    ASSERT_EQ(frameDeltas.size(), 1u);
    EXPECT_FLOAT_EQ(frameDeltas[0], 0.075f);
    EXPECT_FLOAT_EQ(Time::unscaledDelta, 0.05f);
}

TEST_F(FrameLoopTest, ALongFrameIsCutToTheLongestAccepted) {
    loop.RunFrame(5.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDelta, Time::maximumDelta);
    // A third of a second divided by 0.02 s is 16.67, and only whole steps run.
    EXPECT_EQ(loop.lastFixedSteps(), 16);  // 1/3 s
    // A negative length counts as zero time, yet the frame itself still runs and is counted.
    loop.RunFrame(-1.0f);
    EXPECT_EQ(Time::unscaledDelta, 0.0f);
    EXPECT_EQ(Time::frameCount, 2u);
}

TEST_F(FrameLoopTest, RunForRoundsToWholeHeadlessFrames) {
    EXPECT_EQ(loop.RunFor(1.0), 70u);
    EXPECT_EQ(loop.RunFor(0.5), 35u);
    EXPECT_EQ(loop.RunFor(0.0), 0u);
    // The 70 and 35 frames add up to 1.5 s, which also gives the 75 fixed steps below.
    EXPECT_EQ(Time::frameCount, 105u);
    EXPECT_EQ(Time::fixedStepCount, 75u);
}

TEST_F(FrameLoopTest, MakingAFrameLoopResetsTime) {
    Frames(10);
    // Moves the clock and the scale off their defaults first, so that the reset can be seen.
    Time::timeScale = 3.0f;
    FrameLoop fresh(scene);
    EXPECT_EQ(Time::frameCount, 0u);
    EXPECT_EQ(Time::fixedStepCount, 0u);
    EXPECT_EQ(Time::time, 0.0);
    EXPECT_EQ(Time::timeScale, 1.0f);
}

}  // namespace
}  // namespace paw::test
