// Tests of the analytics manager: each operation's event, and the readiness check that must
// answer on the main thread before any event is sent.
#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsMemorySink.h"

namespace paw::game::test {
namespace {

using Params = std::vector<AnalyticsParameter>;

/// Memory that answers the readiness check with a chosen status and notes the thread it ran on.
class CheckedSink final : public AnalyticsSink {
public:
    explicit CheckedSink(AnalyticsDependencyStatus answer) : answer_(answer) {}
    // Runs on a worker thread. The tests read checkThread only after WaitForReadinessCheck has
    // returned, when this call is over.
    AnalyticsDependencyStatus CheckDependencies() override {
        checkThread = std::this_thread::get_id();
        return answer_;
    }
    void Write(const AnalyticsEvent& event, int64_t unixTime) override { memory.Write(event, unixTime); }

    AnalyticsMemorySink memory;
    std::thread::id checkThread;

private:
    AnalyticsDependencyStatus answer_;
};

// Readiness takes two steps here: the worker finishes its check, then a frame lets the dispatcher
// deliver the answer on the main thread. The tests drive the steps separately to look at the time
// between them.
class AnalyticsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        AnalyticsManager::ResetSingleton();
        SceneObject* host = scene->CreateObject("GameManager");
        // The dispatcher has to exist before Init, because the check's answer comes back to the
        // main thread through it.
        AsyncDispatcher::CreateInstance(*host);
        manager = scene->CreateObject("AnalyticsManager")->AddComponent<AnalyticsManager>();
    }
    void TearDown() override {
        // The worker may still be using the manager and its sink, so it has to finish before the
        // scene goes. Its answer is then queued, and the frame below uses it up.
        if (manager) manager->WaitForReadinessCheck();
        Frame();  // nothing queued here may reach another test
        // The loop was built on the scene, so it goes first.
        loop.reset();
        scene.reset();
        AnalyticsManager::ResetSingleton();
    }
    void Frame() { loop->RunFrame(FrameLoop::kHeadlessFrame); }
    /// Starts the manager with `sink` and lets the check's answer arrive.
    std::shared_ptr<CheckedSink> Start(AnalyticsDependencyStatus answer = AnalyticsDependencyStatus::Available) {
        auto sink = std::make_shared<CheckedSink>(answer);
        // The sink is added before Init because the readiness check asks the sinks.
        manager->AddSink(sink);
        manager->Init();
        manager->WaitForReadinessCheck();
        Frame();
        return sink;
    }

    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    // Declared after the scene, since members are initialised in order of declaration and this one
    // needs the scene to exist.
    std::unique_ptr<FrameLoop> loop = std::make_unique<FrameLoop>(*scene);
    AnalyticsManager* manager = nullptr;
};

TEST_F(AnalyticsManagerTest, EachOperationSendsItsEventWithTypedParametersInOrder) {
    auto sink = Start();
    ASSERT_TRUE(manager->IsReady());
    // Pairs one operation with the exact event it must send: name, parameter order and kind of
    // each value.
    struct Case {
        std::function<void(AnalyticsManager&)> send;
        AnalyticsEvent expected;
    };
    const std::vector<Case> cases = {
        // The gold is never reported at a level start, however much there is.
        {[](AnalyticsManager& m) { m.LevelStart(3, 42); },
         {"level_start", Params{{"level", 3}, {"current_gold", 0}, {"current_gem", 42}}}},
        {[](AnalyticsManager& m) { m.LevelComplete(2, 125.0f); },
         {"level_complete", Params{{"level", 2}, {"timeplayed", 125.0}}}},
        {[](AnalyticsManager& m) { m.ResourceEarn("Gold", 37.0, "Tip Gold"); },
         {"earn_virtual_currency", Params{{"virtual_currency_name", "Gold"}, {"value", 37.0}, {"source", "Tip Gold"}}}},
        {[](AnalyticsManager& m) { m.ResourceSpend("Diamond", 30.0, "10042"); },
         {"spend_virtual_currency",
          Params{{"virtual_currency_name", "Diamond"}, {"value", 30.0}, {"source", "10042"}}}},
        {[](AnalyticsManager& m) { m.EventAdsCheck(AnalyticsManager::ADS_REWARD_SHOW_FAIL, "InstantGold"); },
         {"ads_reward_show_fail", Params{{"placement", "InstantGold"}}}},
        {[](AnalyticsManager& m) { m.CheckPoint("first_upgrade"); }, {"first_upgrade", Params{}}},
        {[](AnalyticsManager& m) {
             // The names are deliberately out of alphabetical order, so sorted parameters would
             // not match.
             m.SendEvent("custom", {{"b", 2}, {"a", "x"}, {"c", 0.5}});
         },
         {"custom", Params{{"b", 2}, {"a", "x"}, {"c", 0.5}}}},
    };
    for (const Case& c : cases) {
        c.send(*manager);
        // Take returns only what was recorded since the previous Take, so each case sees its own
        // event alone and an operation that sent two would fail.
        std::vector<RecordedAnalyticsEvent> got = sink->memory.Take();
        ASSERT_EQ(got.size(), 1u) << c.expected.name;
        // Equality compares the kinds too: a whole number is not a decimal.
        EXPECT_EQ(got[0].event, c.expected) << got[0].event.ToJson(0).dump();
    }
    // The literal is a plain int, yet it must be held as int64_t; std::get throws if the value
    // holds another type.
    EXPECT_EQ(std::get<int64_t>(Params{{"level", 3}}[0].value), 3) << "whole numbers are 64-bit";
}

TEST_F(AnalyticsManagerTest, EventsBeforeTheCheckHasAnsweredOnTheMainThreadAreDropped) {
    auto sink = std::make_shared<CheckedSink>(AnalyticsDependencyStatus::Available);
    manager->AddSink(sink);
    manager->LevelStart(1, 0);  // before Init
    manager->Init();
    // The worker is done but no frame has run, which opens the gap this test is about: the answer
    // exists and the manager does not know it yet.
    manager->WaitForReadinessCheck();
    EXPECT_NE(sink->checkThread, std::this_thread::get_id()) << "the check runs on a worker thread";
    EXPECT_FALSE(manager->IsReady()) << "the answer waits for the dispatcher";
    // Dropped like the event sent before Init. The frame below makes the manager ready but sends
    // neither of them.
    manager->ResourceEarn("Gold", 5.0, "Tip Gold");
    Frame();
    EXPECT_TRUE(manager->IsReady());
    EXPECT_EQ(manager->dependencyStatus(), AnalyticsDependencyStatus::Available);
    EXPECT_TRUE(sink->memory.Events().empty()) << "nothing sent before ready is queued for later";
    manager->CheckPoint("after");
    ASSERT_EQ(sink->memory.Events().size(), 1u);
    EXPECT_EQ(sink->memory.Events()[0].event.name, "after");
}

TEST_F(AnalyticsManagerTest, AFailedCheckIsLoggedOnceAndNoEventIsEverSent) {
    // Capturing begins before Start, because the failure is logged while the answer is delivered
    // there.
    LogCapture log;
    auto sink = Start(AnalyticsDependencyStatus::UnavailablePermission);
    manager->Init();  // a second start does not check again
    // Several frames give a second answer, had the repeated Init asked for one, the chance to
    // arrive and be logged.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(manager->IsReady());
    EXPECT_EQ(manager->dependencyStatus(), AnalyticsDependencyStatus::UnavailablePermission);
    int errors = 0;
    for (const std::string& line : log.Lines()) errors += line.find("UnavailablePermission") != std::string::npos;
    EXPECT_EQ(errors, 1);
    manager->LevelStart(1, 0);
    EXPECT_TRUE(sink->memory.Events().empty());
}

TEST(AnalyticsMemorySinkTest, TakeReturnsEventsSinceThePreviousTakeAndTheOldestMakeRoom) {
    // Room for two events: writing c pushes out a, so the first Take returns b with time 2 and c
    // with time 3.
    AnalyticsMemorySink sink(2);
    sink.Write({"a", {}}, 1);
    sink.Write({"b", {}}, 2);
    sink.Write({"c", {}}, 3);
    std::vector<RecordedAnalyticsEvent> first = sink.Take();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].event.name, "b");
    EXPECT_EQ(first[1].unixTime, 3);
    EXPECT_TRUE(sink.Take().empty());
    // Only d is new since the last Take, so the second batch has one event.
    sink.Write({"d", {}}, 4);
    EXPECT_EQ(sink.Take().size(), 1u);
}

}  // namespace
}  // namespace paw::game::test
