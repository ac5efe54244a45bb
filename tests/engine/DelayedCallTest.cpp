// Delayed calls by name: when they run, repeating, cancelling, ordering and their owner's life.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace paw::test {
namespace {

// Tests calls scheduled by name on a behaviour and run by the scene as frames pass. Each test
// schedules calls on `owner`, steps frames with Frames and compares the journal that Take hands
// over, where Note has written a label and the frame number. The constructor spends frame 1 and
// empties the journal, so a call made at the start of a test can run in frame 2 at the earliest. A
// frame lasts 1/70 s, which is the basis of all expected frame numbers.
class DelayedCallTest : public EngineTest {
public:
    DelayedCallTest() {
        object = scene.CreateObject("Owner");
        owner = AddRecorder(object, "O");
        owner->Quiet();
        Frames(1);
        Take();
    }
    /// A call that notes the frame it ran in.
    std::function<void()> Note(const std::string& what) {
        // The frame number is read when the call runs, not when the note is made.
        return [this, what] { journal.push_back(what + " " + std::to_string(Time::frameCount)); };
    }
    SceneObject* object;
    Recorder* owner;
};

TEST_F(DelayedCallTest, ACallRunsOnceWhenDue) {
    owner->Invoke("Open", 0.5f, Note("open"));  // made after frame 1
    EXPECT_TRUE(owner->IsInvoking("Open"));
    EXPECT_FALSE(owner->IsInvoking("Close"));
    Frames(100);
    // 0.5 s is 35 frames, counted from frame 1, which gives 36.
    EXPECT_EQ(Take(), (Journal{"open 36"}));
    EXPECT_FALSE(owner->IsInvoking("Open"));
    EXPECT_FALSE(owner->IsInvoking());
}

TEST_F(DelayedCallTest, NoCallRunsInTheFrameThatScheduledIt) {
    owner->On("frame", [&] {
        if (Time::frameCount == 3) owner->Invoke("FromFrame", 0.0f, Note("from frame"));
    });
    owner->Invoke("Chain", 0.0f, [&] {
        journal.push_back("chain " + std::to_string(Time::frameCount));
        owner->Invoke("Next", 0.0f, Note("scheduled by a call"));
    });
    Frames(4);
    // Even with no delay a call waits for the next frame: the chain runs in 2, the call it makes
    // in 3, and the one made during frame 3 in 4.
    EXPECT_EQ(Take(), (Journal{"chain 2", "scheduled by a call 3", "from frame 4"}));
}

TEST_F(DelayedCallTest, RepeatingCallsKeepTheirCadence) {
    owner->InvokeRepeating("Tick", 0.1f, 0.2f, Note("tick"));  // from 1/70 s: due every 14 frames from 8
    Frames(69);
    // 0.1 s is 7 frames, so the first tick is in frame 8, and 0.2 s adds 14 each time. The run
    // ends at frame 70, before the tick due in 78.
    EXPECT_EQ(Take(), (Journal{"tick 8", "tick 22", "tick 36", "tick 50", "tick 64"}));
    EXPECT_TRUE(owner->IsInvoking("Tick"));
}

TEST_F(DelayedCallTest, AZeroIntervalRepeatsEveryFrame) {
    int calls = 0;
    owner->InvokeRepeating("Each", 0.0f, 0.0f, [&] { ++calls; });
    Frames(10);
    // An interval of 0 means once a frame, not over and over within one.
    EXPECT_EQ(calls, 10);
}

TEST_F(DelayedCallTest, CancelByNameOrAllOfOneBehaviour) {
    Recorder* other = AddRecorder(scene.CreateObject("Other"), "X");
    other->Quiet();
    Take();
    // Both behaviours use the same names, so a cancel that reached beyond its own behaviour would
    // show in the other's calls.
    for (Recorder* r : {owner, other}) {
        r->Invoke("A", 0.1f, Note(r->label() + ".A"));
        r->InvokeRepeating("B", 0.1f, 0.1f, Note(r->label() + ".B"));
    }
    owner->Invoke("A", 0.2f, Note("O.A again"));  // same name twice: both are cancelled by name
    owner->CancelInvoke("A");
    EXPECT_FALSE(owner->IsInvoking("A"));
    EXPECT_TRUE(owner->IsInvoking("B"));
    EXPECT_TRUE(other->IsInvoking("A"));
    Frames(7);
    EXPECT_EQ(Take(), (Journal{"O.B 8", "X.A 8", "X.B 8"}));

    owner->CancelInvoke();
    EXPECT_FALSE(owner->IsInvoking());
    EXPECT_TRUE(other->IsInvoking("B"));
    Frames(7);
    // X.A ran once and is finished, while X.B comes again 7 frames after frame 8.
    EXPECT_EQ(Take(), (Journal{"X.B 15"}));
}

TEST_F(DelayedCallTest, CallsDueInOneFrameRunEarliestFirst) {
    // All due within the next frame.
    owner->Invoke("Third", 0.003f, Note("third"));
    owner->Invoke("First", 0.001f, Note("first"));
    owner->Invoke("Second", 0.002f, Note("second"));
    owner->Invoke("SecondToo", 0.002f, Note("second too"));  // same time: in the order asked
    // One frame is about 0.0143 s, so all four delays end within it and only their due times can
    // order them.
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"first 2", "second 2", "second too 2", "third 2"}));
}

TEST_F(DelayedCallTest, AnEarlierCallCanCancelALaterOneOfTheSameFrame) {
    owner->Invoke("First", 0.0f, [&] {
        journal.push_back("first");
        // Both calls are already due in this frame, so a cancel must still be honoured while the
        // frame's calls are being run.
        owner->CancelInvoke("Second");
    });
    owner->Invoke("Second", 0.0f, Note("second"));
    Frames(2);
    EXPECT_EQ(Take(), (Journal{"first"}));
}

TEST_F(DelayedCallTest, ARepeatingCallCanCancelItself) {
    int calls = 0;
    owner->InvokeRepeating("Thrice", 0.0f, 0.0f, [&] {
        if (++calls == 3) owner->CancelInvoke("Thrice");
    });
    Frames(10);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(owner->IsInvoking());
    // The cancelled entry must be gone from the scene's list, not merely skipped.
    EXPECT_EQ(scene.delayedCalls().Count(), 0u);
}

TEST_F(DelayedCallTest, CallsRunOnScaledTime) {
    struct Case {
        float scale;
        int frames;  // 0: never within 200
    };
    // At double speed 0.5 s passes in 17.5 frames, so the call runs in the 18th. At a quarter it
    // takes 2 s, or 140 frames, and at 0 the time never comes.
    for (Case c : {Case{1.0f, 35}, Case{2.0f, 18}, Case{0.25f, 140}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.scale);
        Time::timeScale = c.scale;
        uint64_t start = Time::frameCount, ran = 0;
        owner->Invoke("Half", 0.5f, [&] { ran = Time::frameCount; });
        Frames(200);
        EXPECT_EQ(ran == 0 ? 0 : static_cast<int>(ran - start), c.frames);
        // Drops the call that is still waiting when time stands still.
        owner->CancelInvoke();
    }
}

TEST_F(DelayedCallTest, CallsEndWithTheirOwnersActivity) {
    struct Case {
        const char* name;
        std::function<void(DelayedCallTest&)> act;
        std::function<void(DelayedCallTest&)> undo;
    };
    const Case cases[] = {
        {"deactivated", [](DelayedCallTest& t) { t.object->SetActive(false); },
         [](DelayedCallTest& t) { t.object->SetActive(true); }},
        {"disabled", [](DelayedCallTest& t) { t.owner->SetEnabled(false); },
         [](DelayedCallTest& t) { t.owner->SetEnabled(true); }},
        {"destroyed", [](DelayedCallTest& t) { t.scene.Destroy(t.object); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new owner, as the last one destroys its own.
        object = scene.CreateObject("Owner");
        owner = AddRecorder(object, "O");
        owner->Quiet();
        int calls = 0;
        // Due after 14 frames, well within the 30 stepped below, so a call that survived would be
        // counted.
        owner->Invoke("Once", 0.2f, [&] { ++calls; });
        owner->InvokeRepeating("Often", 0.0f, 0.0f, [&] { ++calls; });
        Frames(1);
        c.act(*this);
        if (c.undo) {
            EXPECT_FALSE(owner->IsInvoking()) << "at once";
        }
        Frames(1);  // a destroyed owner is gone by the end of this one
        // Forgets the calls made before the owner stopped. From here on, even after the owner is
        // switched on again, none may run.
        calls = 0;
        if (c.undo) c.undo(*this);
        Frames(30);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(scene.delayedCalls().Count(), 0u);
    }
}

}  // namespace
}  // namespace paw::test
