// The frame walks over the per-phase lists: behaviours run in the order they joined the scene, and
// changes made during a walk are seen as a walk over every behaviour would see them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/EngineFixture.h"

namespace paw::test {
namespace {

/// Does nothing per frame: the walks learn that and pass over it from then on.
struct Idle : Behaviour {};

/// Notes its fixed steps, frames and late frames; rests and wakes when told.
struct Napper : Behaviour {
    explicit Napper(Journal& journal) : journal(journal) {}
    void OnFixedStep() override { journal.push_back("N:fixed"); }
    void OnFrame() override { journal.push_back("N:frame"); }
    void OnLateFrame() override { journal.push_back("N:late"); }
    using Behaviour::SetResting;
    Journal& journal;
};

/// Three recorders A, B, C on objects of their own, created in that order, past their first frame.
struct ThreeRecorders {
    ThreeRecorders() {
        Input::Reset();
        for (const char* label : {"A", "B", "C"}) {
            SceneObject* o = scene.CreateObject(label);
            objects.push_back(o);
            recorders.push_back(AddRecorder(o, label));
        }
        Frames(1);
        Take();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) loop.RunFrame(FrameLoop::kHeadlessFrame);
    }
    Recorder* AddRecorder(SceneObject* object, const std::string& label) {
        return object->AddComponent<Recorder>(journal, label);
    }
    Journal Take() { return std::exchange(journal, {}); }
    /// The frame hooks of one frame, in the order they ran.
    Journal FrameHooks() {
        Frames(1);
        Journal frames;
        for (auto& line : Take())
            if (line.ends_with(":frame")) frames.push_back(line);
        return frames;
    }

    Journal journal;
    Scene scene;
    FrameLoop loop{scene};
    std::vector<SceneObject*> objects;
    std::vector<Recorder*> recorders;
};

class PhaseWalkTest : public ::testing::Test, public ThreeRecorders {
public:
    ~PhaseWalkTest() override { Input::Reset(); }
};

TEST_F(PhaseWalkTest, ChangesDuringAWalkAreSeenLikeAWalkOverEveryBehaviour) {
    struct Case {
        const char* what;
        std::function<void(ThreeRecorders&)> arrange;  // sets up actions on A's or B's frame hook
        Journal thisFrame;
        Journal nextFrame;
    };
    const std::vector<Case> cases = {
        {"a later behaviour disabled before its turn does not run",
         [](ThreeRecorders& t) { t.recorders[0]->On("frame", [&t] { t.recorders[2]->SetEnabled(false); }); },
         {"A:frame", "B:frame"},
         {"A:frame", "B:frame"}},
        {"a later behaviour enabled before its turn runs in this frame",
         [](ThreeRecorders& t) {
             t.recorders[2]->SetEnabled(false);
             t.recorders[0]->On("frame", [&t] { t.recorders[2]->SetEnabled(true); });
         },
         {"A:frame", "B:frame", "C:frame"},
         {"A:frame", "B:frame", "C:frame"}},
        {"an earlier behaviour enabled after its turn waits for the next frame, in its own place",
         [](ThreeRecorders& t) {
             t.recorders[0]->SetEnabled(false);
             t.recorders[1]->On("frame", [&t] { t.recorders[0]->SetEnabled(true); });
         },
         {"B:frame", "C:frame"},
         {"A:frame", "B:frame", "C:frame"}},
        {"a behaviour that turns itself off and on again runs once",
         [](ThreeRecorders& t) {
             t.recorders[1]->On("frame", [&t] {
                 t.recorders[1]->SetEnabled(false);
                 t.recorders[1]->SetEnabled(true);
             });
         },
         {"A:frame", "B:frame", "C:frame"},
         {"A:frame", "B:frame", "C:frame"}},
        {"a behaviour whose object is destroyed before its turn does not run",
         [](ThreeRecorders& t) {
             t.recorders[0]->On("frame", [&t] {
                 t.recorders[0]->On("frame", nullptr);
                 t.scene.Destroy(t.objects[1]);
             });
         },
         {"A:frame", "C:frame"},
         {"A:frame", "C:frame"}},
        {"a destroyed earlier one and a deactivated later one leave the rest in order",
         [](ThreeRecorders& t) {
             t.recorders[1]->On("frame", [&t] {
                 t.recorders[1]->On("frame", nullptr);
                 t.scene.Destroy(t.recorders[0]);
                 t.objects[2]->SetActive(false);
             });
         },
         {"A:frame", "B:frame"},
         {"B:frame"}},
        {"a behaviour added during the walk starts with the next frame",
         [](ThreeRecorders& t) {
             t.recorders[0]->On("frame", [&t] {
                 t.recorders[0]->On("frame", nullptr);
                 t.AddRecorder(t.scene.CreateObject("D"), "D");
             });
         },
         {"A:frame", "B:frame", "C:frame"},
         {"A:frame", "B:frame", "C:frame", "D:frame"}},
    };
    for (const Case& c : cases) {
        ThreeRecorders t;
        c.arrange(t);
        EXPECT_EQ(t.FrameHooks(), c.thisFrame) << c.what;
        EXPECT_EQ(t.FrameHooks(), c.nextFrame) << c.what << " (next frame)";
    }
}

TEST_F(PhaseWalkTest, AReenabledBehaviourKeepsItsPlaceAndIdleOnesStayCounted) {
    objects[0]->SetActive(false);
    recorders[1]->SetEnabled(false);
    for (int i = 0; i < 3; ++i) objects[2]->AddComponent<Idle>();
    EXPECT_EQ(FrameHooks(), (Journal{"C:frame"}));
    recorders[1]->SetEnabled(true);
    objects[0]->SetActive(true);
    EXPECT_EQ(FrameHooks(), (Journal{"A:frame", "B:frame", "C:frame"}));
    EXPECT_EQ(scene.BehaviourCount(), 6u);

    // Destroys compact the registry; the order of the rest holds.
    scene.Destroy(objects[1]);
    Frames(1);
    Take();
    SceneObject* late = scene.CreateObject("D");
    AddRecorder(late, "D");
    objects[0]->SetActive(false);
    objects[0]->SetActive(true);
    EXPECT_EQ(FrameHooks(), (Journal{"A:frame", "C:frame", "D:frame"}));
}

TEST_F(PhaseWalkTest, LateFrameAndFixedStepFollowTheSameLists) {
    recorders[0]->On("late", [this] { recorders[1]->SetEnabled(false); });
    Frames(1);
    Journal late;
    for (auto& line : Take())
        if (line.ends_with(":late")) late.push_back(line);
    EXPECT_EQ(late, (Journal{"A:late", "C:late"}));

    recorders[0]->On("late", nullptr);
    Frames(4);
    Journal fixed;
    for (auto& line : Take()) {
        EXPECT_FALSE(line.starts_with("B:")) << line;
        if (line.ends_with(":fixed")) fixed.push_back(line);
    }
    ASSERT_GE(fixed.size(), 4u);
    EXPECT_EQ(Journal(fixed.begin(), fixed.begin() + 4), (Journal{"A:fixed", "C:fixed", "A:fixed", "C:fixed"}));
}

TEST_F(PhaseWalkTest, ARestingBehaviourIsPassedByInEveryPhaseUntilWoken) {
    auto* napper = scene.CreateObject("N")->AddComponent<Napper>(journal);
    Frames(2);
    Take();
    auto napperLines = [this] {
        Journal lines;
        for (auto& line : Take())
            if (line.starts_with("N:")) lines.push_back(line);
        return lines;
    };
    napper->SetResting(true);
    Frames(3);
    EXPECT_EQ(napperLines(), Journal{});
    // Switching it off and on again leaves it at rest.
    napper->SetEnabled(false);
    napper->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(napperLines(), Journal{});
    EXPECT_TRUE(napper->isActiveAndEnabled());

    // Woken by A in the middle of a frame, it still has its turn in that frame, after C.
    recorders[0]->On("frame", [napper] { napper->SetResting(false); });
    EXPECT_EQ(FrameHooks(), (Journal{"A:frame", "B:frame", "C:frame", "N:frame"}));
    recorders[0]->On("frame", nullptr);
    Frames(2);
    Journal lines = napperLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "N:fixed"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "N:late"), lines.end());
}

}  // namespace
}  // namespace paw::test
