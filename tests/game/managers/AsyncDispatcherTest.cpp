// Tests of the main-thread dispatcher: other threads' actions run on the main thread, in order.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/time/FrameLoop.h"
#include "game/core/timers/AsyncDispatcher.h"

namespace paw::game::test {
namespace {

// Queues actions through AsyncDispatcher::Dispatcher, from a service thread, from inside a running
// action and from several threads at once, and checks that they run during a frame on the main
// thread. The fixture puts the dispatcher on a scene object and drives it by hand: an action waits
// until Frame() is called, so a test decides when a batch runs.
class AsyncDispatcherTest : public testing::Test {
protected:
    void SetUp() override {
        host = scene->CreateObject("GameManager");
        dispatcher = AsyncDispatcher::CreateInstance(*host);
    }
    void TearDown() override {
        loop->RunFrame(FrameLoop::kHeadlessFrame);  // nothing queued here may reach another test
        // The loop was built on a reference to the scene, so it goes first.
        loop.reset();
        scene.reset();
    }
    void Frame() { loop->RunFrame(FrameLoop::kHeadlessFrame); }

    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    std::unique_ptr<FrameLoop> loop = std::make_unique<FrameLoop>(*scene);
    SceneObject* host = nullptr;
    AsyncDispatcher* dispatcher = nullptr;
};

TEST_F(AsyncDispatcherTest, ActionsFromAServiceThreadRunOnTheMainThreadNextFrameInOrder) {
    ASSERT_NE(dispatcher, nullptr);
    EXPECT_EQ(host->GetComponent<AsyncDispatcher>(), dispatcher);
    EXPECT_EQ(AsyncDispatcher::CreateInstance(*host), dispatcher) << "one dispatcher";
    EXPECT_EQ(AsyncDispatcher::Instance(), dispatcher);

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> ran;
    std::vector<bool> onMain;
    // Starts as true, so the check below fails if the thread never sets it.
    bool serviceThreadIsMain = true;
    std::thread service([&] {
        serviceThreadIsMain = AsyncDispatcher::InMainThread();
        for (int i = 1; i <= 2; ++i)
            AsyncDispatcher::Dispatcher([&, i] {
                // No lock is needed: the actions run in Frame(), after the service thread has been
                // joined.
                ran.push_back(i);
                onMain.push_back(std::this_thread::get_id() == mainThread && AsyncDispatcher::InMainThread());
            });
    });
    service.join();
    EXPECT_FALSE(serviceThreadIsMain);
    EXPECT_TRUE(AsyncDispatcher::InMainThread());
    EXPECT_TRUE(ran.empty()) << "nothing runs before the next frame";

    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(onMain, (std::vector<bool>{true, true}));
}

TEST_F(AsyncDispatcherTest, ActionsQueuedWhileABatchRunsWaitForTheNextFrame) {
    std::vector<std::string> ran;
    AsyncDispatcher::Dispatcher([&] {
        ran.push_back("first");
        // Queued during the first frame, while "second" still waits in the same batch, and left
        // for the next one.
        AsyncDispatcher::Dispatcher([&] { ran.push_back("queued by first"); });
    });
    AsyncDispatcher::Dispatcher([&] { ran.push_back("second"); });

    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "queued by first"}));
    Frame();
    EXPECT_EQ(ran.size(), 3u) << "each action runs once";
}

TEST_F(AsyncDispatcherTest, ManyThreadsQueuingWhileFramesRunLoseNothingAndKeepEachThreadsOrder) {
    constexpr int kThreads = 4;
    constexpr int kEach = 250;
    // One list per thread, sized up front, so the outer vector never moves its elements.
    std::vector<std::vector<int>> seen(kThreads);  // touched on the main thread only
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) AsyncDispatcher::Dispatcher([&, t, i] { seen[t].push_back(i); });
        });
    // These frames overlap with the queuing, so the split of the 1000 actions over them may differ
    // from run to run.
    for (int frame = 0; frame < 20; ++frame) Frame();
    for (auto& th : threads) th.join();
    // After the joins nothing more is queued, so one last frame takes the rest.
    Frame();

    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kEach)) << "thread " << t;
        // Order is checked within a thread only; between threads it is not compared.
        for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
    }
}

}  // namespace
}  // namespace paw::game::test
