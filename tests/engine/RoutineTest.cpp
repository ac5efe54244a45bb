// Routines: when each wait resumes, nesting, stopping, and what happens to them with their owner.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

/// Counts live instances, so a test can see a stopped routine's locals go.
struct Guard {
    explicit Guard(int& live) : live_(live) { ++live_; }
    ~Guard() { --live_; }
    // A copy would share the counter without raising it, yet lower it when destroyed.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    int& live_;
};

// Members are public because the case table in RoutinesStopWithTheirOwner reaches them through a
// RoutineTest reference, which protected access would not allow from a derived test.
class RoutineTest : public EngineTest {
public:
    RoutineTest() {
        object = scene.CreateObject("Owner");
        owner = AddRecorder(object, "O");
        // Keeps the recorder's per-frame lines out of the journal; its enable and disable lines
        // still appear.
        owner->Quiet();
        // Spends frame 1 here, so a test's first own frame is frame 2, and drops what was noted up
        // to then.
        Frames(1);
        Take();
    }
    /// The frame in which `flag` was first seen set, checked after every frame; 0 if never.
    uint64_t FrameWhenSet(const bool& flag, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            Frames(1);
            if (flag) return Time::frameCount;
        }
        return 0;
    }
    SceneObject* object;
    Recorder* owner;
};

// The strings are taken by value, so they live in the coroutine's frame; references to the
// caller's temporaries would dangle once it resumes. The journal is a reference and must outlive
// the routine.
Routine Mark(Journal& j, std::string before, std::string after) {
    j.push_back(before);
    co_await NextFrame{};
    j.push_back(after);
}

TEST_F(RoutineTest, StartingRunsUpToTheFirstWait) {
    RoutineHandle h = owner->StartRoutine(Mark(journal, "before", "after"));
    EXPECT_EQ(Take(), (Journal{"before"}));
    EXPECT_TRUE(h.Running());
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"after"}));
    EXPECT_FALSE(h.Running());
    // A finished routine leaves the scheduler by itself, without a stop.
    EXPECT_EQ(scene.routines().Count(), 0u);
}

TEST_F(RoutineTest, NextFrameResumesAfterOnFrameOfTheFollowingFrame) {
    // Frame 2 notes just its late line. Frame 3 starts the routine inside OnFrame, and frame 4
    // resumes it before the late hook runs.
    owner->On("frame", [&] {
        if (Time::frameCount == 3) owner->StartRoutine(Mark(journal, "start", "resume"));
    });
    owner->On("late", [&] { owner->Note("late"); });
    Frames(2);  // frames 2 and 3
    EXPECT_EQ(Take(), (Journal{"O:late", "start", "O:late"})) << "not resumed in the frame it began";
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"resume", "O:late"}));
}

// Turns a table row into the matching wait. Other kinds do not wait at all, so done is set within
// the start. The flag is a reference to the caller's local, so the routine must end before that
// local does.
Routine SetWhenDone(bool& done, WaitKind kind, float arg) {
    switch (kind) {
        case WaitKind::Frames:
            co_await Frames{static_cast<int>(arg)};
            break;
        case WaitKind::Seconds:
            co_await Seconds{arg};
            break;
        case WaitKind::SecondsRealtime:
            co_await SecondsRealtime{arg};
            break;
        default:
            break;
    }
    done = true;
}

TEST_F(RoutineTest, FramesAndSecondsWaitTheRightNumberOfFrames) {
    struct Case {
        const char* name;
        WaitKind kind;
        float arg;
        float timeScale;
        int frames;  // after the one it started in; 0: never (within 300)
    };
    // A frame is 1/70 s, so 0.5 s takes 35 frames. At double speed a frame counts for 1/35 s, and
    // 17.5 frames round up to 18. At half speed it takes 70. With time stopped a scaled wait does
    // not end, while the realtime wait still takes 35. Waits of zero still cost one frame.
    const Case cases[] = {
        {"Frames 1", WaitKind::Frames, 1, 1, 1},
        {"Frames 3", WaitKind::Frames, 3, 1, 3},
        {"Frames 0 is one frame", WaitKind::Frames, 0, 1, 1},
        {"Seconds 0 is next frame", WaitKind::Seconds, 0.0f, 1, 1},
        {"Seconds 0.5", WaitKind::Seconds, 0.5f, 1, 35},
        {"Seconds 1", WaitKind::Seconds, 1.0f, 1, 70},
        {"Seconds at double speed", WaitKind::Seconds, 0.5f, 2, 18},
        {"Seconds at half speed", WaitKind::Seconds, 0.5f, 0.5f, 70},
        {"Seconds with time stopped", WaitKind::Seconds, 0.5f, 0, 0},
        {"SecondsRealtime with time stopped", WaitKind::SecondsRealtime, 0.5f, 0, 35},
        {"SecondsRealtime at double speed", WaitKind::SecondsRealtime, 0.5f, 2, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Time::timeScale = c.timeScale;
        bool done = false;
        uint64_t start = Time::frameCount;
        owner->StartRoutine(SetWhenDone(done, c.kind, c.arg));
        uint64_t at = FrameWhenSet(done, 300);
        // Zero from FrameWhenSet means the flag was not seen, so it is passed on as it is;
        // subtracting the start from it would wrap the unsigned number.
        EXPECT_EQ(at == 0 ? 0 : static_cast<int>(at - start), c.frames);
        // The stopped-time case is still waiting here and holds a reference to done, which goes
        // out of scope at the end of this pass.
        owner->StopAllRoutines();
        Time::timeScale = 1.0f;
    }
}

Routine EveryFixedStep(Journal& j, int times) {
    for (int i = 0; i < times; ++i) {
        co_await FixedStep{};
        j.push_back("step " + std::to_string(Time::fixedStepCount));
    }
}

TEST_F(RoutineTest, FixedStepResumesAfterEveryBehavioursFixedStep) {
    owner->On("fixed", [&] { owner->Note("fixed"); });
    // Added after the owner, so its fixed step comes second. The routine must come after both, not
    // just after its own behaviour.
    SceneObject* second = scene.CreateObject("Second");
    AddRecorder(second, "S")->Quiet().On("fixed", [&] { journal.push_back("S:fixed"); });
    Frames(1);
    Take();
    // The routine starts between steps, so the next step is the first it can see.
    uint64_t firstStep = Time::fixedStepCount + 1;
    owner->StartRoutine(EveryFixedStep(journal, 100));
    // 140 frames are 2 s and hold 100 fixed steps of 0.02 s, as many as the routine waits for.
    // That makes 3 lines a step, 300 in all.
    Frames(140);
    Journal j = Take();
    // Each step shows both behaviours, then the routine, once.
    ASSERT_EQ(j.size(), 300u);
    for (size_t i = 0; i < j.size(); i += 3) {
        EXPECT_EQ(j[i], "O:fixed");
        EXPECT_EQ(j[i + 1], "S:fixed");
        EXPECT_EQ(j[i + 2], "step " + std::to_string(firstStep + i / 3));
    }
}

TEST_F(RoutineTest, FixedStepNeverResumesWhileTimeStands) {
    bool done = false;
    // The flag is passed as a parameter, not captured: a lambda's captures live in the lambda
    // object, not in the coroutine's frame.
    auto wait = [](bool& d) -> Routine {
        co_await FixedStep{};
        d = true;
    };
    owner->StartRoutine(wait(done));
    Time::timeScale = 0.0f;
    Frames(100);
    EXPECT_FALSE(done);
    Time::timeScale = 1.0f;
    // A frame of 1/70 s is shorter than a fixed step of 0.02 s, so one frame may bring no step;
    // two are sure to.
    Frames(2);
    EXPECT_TRUE(done);
}

Routine EndOfFrames(Journal& j, int times) {
    for (int i = 0; i < times; ++i) {
        co_await EndOfFrame{};
        j.push_back("end " + std::to_string(Time::frameCount));
    }
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateFrameOfTheSameFrame) {
    owner->On("late", [&] { owner->Note("late"); });
    // Started in frame 3, the routine resumes at the end of that same frame. Its second wait
    // begins there and holds until the end of frame 4, so frame 5 has just its late line.
    owner->On("frame", [&] {
        if (Time::frameCount == 3) owner->StartRoutine(EndOfFrames(journal, 2));
    });
    Frames(4);  // frames 2..5
    EXPECT_EQ(Take(), (Journal{"O:late", "O:late", "end 3", "O:late", "end 4", "O:late"}));
}

Routine Until(bool& done, const bool& condition) {
    // The lambda refers to the caller's flag, so changes the test makes between frames are seen at
    // the next check.
    co_await WaitUntil{[&condition] { return condition; }};
    done = true;
}

TEST_F(RoutineTest, WaitUntilResumesInTheFirstLaterFrameItsConditionHolds) {
    bool condition = true, done = false;
    owner->StartRoutine(Until(done, condition));
    EXPECT_FALSE(done) << "checked from the next frame on, even when true at once";
    // Cleared before a frame runs, so the value that held at the start is not enough to end the
    // wait.
    condition = false;
    Frames(5);
    EXPECT_FALSE(done);
    condition = true;
    Frames(1);
    EXPECT_TRUE(done);
}

Routine Child(Journal& j, int frames, int& live) {
    Guard g(live);
    j.push_back("child begins");
    // With 0 frames there is no wait at all, and the child ends inside the call that started it.
    if (frames > 0) co_await Frames{frames};
    j.push_back("child ends " + std::to_string(Time::frameCount));
}

Routine ParentViaStart(Behaviour* self, Journal& j, int frames, int& live) {
    Guard g(live);
    // The child is started as a routine of its own and awaited through its handle, whereas
    // ParentDirect awaits the Routine object itself.
    co_await self->StartRoutine(Child(j, frames, live));
    j.push_back("parent goes on " + std::to_string(Time::frameCount));
}

Routine ParentDirect(Journal& j, int frames, int& live) {
    Guard g(live);
    co_await Child(j, frames, live);
    j.push_back("parent goes on " + std::to_string(Time::frameCount));
}

TEST_F(RoutineTest, AParentWaitsForItsChildEitherWay) {
    for (bool direct : {false, true}) {
        for (int frames : {0, 3}) {
            SCOPED_TRACE(testing::Message()
                         << (direct ? "co_await child()" : "co_await StartRoutine") << ", " << frames << " frames");
            int live = 0;
            uint64_t now = Time::frameCount;
            // With 0 frames parent and child both finish inside StartRoutine, in the current
            // frame. With 3, both must end in frame now + 3.
            std::string end = std::to_string(now + static_cast<uint64_t>(frames));
            if (direct)
                owner->StartRoutine(ParentDirect(journal, frames, live));
            else
                owner->StartRoutine(ParentViaStart(owner, journal, frames, live));
            // One frame more than needed, to show that nothing further is noted.
            Frames(frames + 1);
            EXPECT_EQ(Take(), (Journal{"child begins", "child ends " + end, "parent goes on " + end}))
                << "the parent goes on in the same frame its child ended";
            EXPECT_EQ(live, 0);
            EXPECT_EQ(scene.routines().Count(), 0u);
        }
    }
}

// Has no way out of its loop, so a falling live count proves that the routine was stopped and its
// frame destroyed.
Routine Forever(int& live, int& resumes) {
    Guard g(live);
    for (;;) {
        co_await NextFrame{};
        ++resumes;
    }
}

TEST_F(RoutineTest, StopRoutineEndsItAndReleasesItsLocals) {
    int live = 0, resumes = 0;
    RoutineHandle h = owner->StartRoutine(Forever(live, resumes));
    RoutineHandle other = owner->StartRoutine(Forever(live, resumes));
    Frames(2);
    EXPECT_EQ(live, 2);
    owner->StopRoutine(h);
    EXPECT_FALSE(h.Running());
    EXPECT_TRUE(other.Running());
    // Checked without running a frame: the stopped routine's locals are gone when StopRoutine
    // returns.
    EXPECT_EQ(live, 1);
    resumes = 0;
    Frames(3);
    // Three frames with one routine left; with both it would be 6.
    EXPECT_EQ(resumes, 3);
    owner->StopRoutine(h);  // again: nothing
    owner->StopAllRoutines();
    EXPECT_EQ(live, 0);
}

TEST_F(RoutineTest, AStoppedChildReleasesItsParentInTheNextFrame) {
    int live = 0;
    RoutineHandle child;
    auto parent = [](Journal& j, RoutineHandle& c) -> Routine {
        co_await c;
        j.push_back("parent " + std::to_string(Time::frameCount));
    };
    // The handle must be filled before the parent starts, because the parent awaits it during its
    // own start.
    child = owner->StartRoutine(Child(journal, 100, live));
    owner->StartRoutine(parent(journal, child));
    Take();
    owner->StopRoutine(child);
    uint64_t now = Time::frameCount;
    Frames(2);
    // The child's ending line is absent because it was stopped in its wait. The parent goes on in
    // the next frame and not inside StopRoutine.
    EXPECT_EQ(Take(), (Journal{"parent " + std::to_string(now + 1)}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirOwner) {
    struct Case {
        const char* name;
        std::function<void(RoutineTest&)> act;
        std::function<void(RoutineTest&)> undo;
    };
    const Case cases[] = {
        {"deactivated", [](RoutineTest& t) { t.object->SetActive(false); },
         [](RoutineTest& t) { t.object->SetActive(true); }},
        {"parent deactivated", [](RoutineTest& t) { t.object->parent()->SetActive(false); },
         [](RoutineTest& t) { t.object->parent()->SetActive(true); }},
        {"disabled", [](RoutineTest& t) { t.owner->SetEnabled(false); },
         [](RoutineTest& t) { t.owner->SetEnabled(true); }},
        {"destroyed", [](RoutineTest& t) { t.scene.Destroy(t.object); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each case, as the last one destroys its owner. The holder gives the
        // parent case something to switch off.
        object = scene.CreateObject("Holder")->CreateChild("Owner");
        owner = AddRecorder(object, "O");
        owner->Quiet();
        int live = 0, resumes = 0;
        owner->StartRoutine(Forever(live, resumes));
        owner->StartRoutine(ParentDirect(journal, 1000, live));  // a parent and its child
        Frames(1);
        // One Guard in Forever, one in ParentDirect and one in the child it awaits, whose 1000
        // frames outlast the test.
        ASSERT_EQ(live, 3);
        c.act(*this);
        Frames(1);
        EXPECT_EQ(live, 0);
        EXPECT_EQ(scene.routines().Count(), 0u);
        // A destroyed owner cannot be brought back, so that case has no undo.
        if (c.undo) {
            c.undo(*this);
            resumes = 0;
            Frames(3);
            EXPECT_EQ(resumes, 0) << "coming back does not bring them back";
        }
    }
}

// A running coroutine cannot be destroyed from inside its own call, so it goes on to its next wait
// and is ended there. With thenChild, the refused child does not suspend it, and NextFrame is
// where it ends. Its last line must not reach the journal.
Routine SwitchesOffItsOwner(SceneObject* o, Journal& j, int& live, bool thenChild) {
    Guard g(live);
    j.push_back("switching off");
    o->SetActive(false);
    j.push_back("still running until the next wait");
    if (thenChild) {
        int resumes = 0;
        co_await Forever(live, resumes);  // refused: the owner is off
        j.push_back("went past the refused child");
    }
    co_await NextFrame{};
    j.push_back("resumed");
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnerEndsAtItsNextWait) {
    for (bool thenChild : {false, true}) {
        SCOPED_TRACE(thenChild ? "then awaits a child" : "then waits");
        int live = 0;
        owner->StartRoutine(SwitchesOffItsOwner(object, journal, live, thenChild));
        // StartRoutine already ran the body up to the wait that ended it, so its Guard is gone
        // without a frame.
        EXPECT_EQ(live, 0);
        object->SetActive(true);
        Frames(3);
        // The disable line stands in the middle because SetActive runs the hook at once, while the
        // routine is still in that call.
        Journal expected{"switching off", "O:disable", "still running until the next wait"};
        if (thenChild) expected.push_back("went past the refused child");
        expected.push_back("O:enable");
        EXPECT_EQ(Take(), expected);
        EXPECT_EQ(scene.routines().Count(), 0u);
    }
}

TEST_F(RoutineTest, StartingOnAnInactiveBehaviourIsRefusedWithALogLine) {
    int live = 0, resumes = 0;
    object->SetActive(false);
    LogCapture log;
    RoutineHandle h = owner->StartRoutine(Forever(live, resumes));
    EXPECT_FALSE(h);
    EXPECT_FALSE(h.Running());
    EXPECT_TRUE(log.Contains("Routine not started"));
    EXPECT_TRUE(log.Contains("Owner"));
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(resumes, 0);
    EXPECT_EQ(live, 0) << "its body never began";

    owner->SetEnabled(false);
    EXPECT_FALSE(owner->StartRoutine(Forever(live, resumes)));
    // The later SetEnabled(true) removes the other reason for refusal, leaving the pending
    // destruction as the cause.
    scene.Destroy(object);  // on its way out counts as inactive too
    owner->SetEnabled(true);
    EXPECT_FALSE(owner->StartRoutine(Forever(live, resumes)));
    // One line per refusal: inactive object, disabled behaviour, destroyed object.
    EXPECT_EQ(log.Lines().size(), 3u);

    Recorder loose(journal, "Loose");  // on no object at all
    EXPECT_FALSE(loose.StartRoutine(Forever(live, resumes)));
    EXPECT_EQ(log.Lines().size(), 4u);
}

TEST_F(RoutineTest, AwaitingAFinishedRoutineGoesOnAtOnce) {
    // The co_return makes this a coroutine without a wait, so it has finished when StartRoutine
    // returns.
    auto quick = []() -> Routine { co_return; };
    auto waiter = [](Journal& j, RoutineHandle h) -> Routine {
        co_await h;
        j.push_back("went on");
    };
    RoutineHandle done = owner->StartRoutine(quick());
    EXPECT_FALSE(done.Running());
    owner->StartRoutine(waiter(journal, done));
    // No frame has run: awaiting the finished handle did not suspend the waiter.
    EXPECT_EQ(Take(), (Journal{"went on"}));
}

}  // namespace
}  // namespace paw::test
