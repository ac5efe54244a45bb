// Events: call order, listeners added or ended during a call, owners and handles that end them.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

using EventTest = EngineTest;

TEST_F(EventTest, ListenersAreCalledInSubscriptionOrderWithTheArguments) {
    Event<int, const std::string&> news;
    std::vector<std::string> heard;
    SceneObject* owner = scene.CreateObject("Owner");
    Subscription a = news.Subscribe([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    news.Subscribe(*owner, [&](int n, const std::string& s) { heard.push_back("b" + std::to_string(n) + s); });
    Subscription c = news.Subscribe([&](int n, const std::string& s) { heard.push_back("c" + std::to_string(n) + s); });
    news.Emit(7, "x");
    EXPECT_EQ(heard, (std::vector<std::string>{"a7x", "b7x", "c7x"}));
    EXPECT_EQ(news.ListenerCount(), 3u);
}

TEST_F(EventTest, AListenerAddedDuringACallIsFirstCalledAtTheNextOne) {
    Event<> news;
    std::vector<std::string> heard;
    std::vector<Subscription> later;
    Subscription first = news.Subscribe([&] {
        heard.push_back("first");
        // Enough new listeners to make the list grow while it is being walked.
        for (int i = 0; i < 20; ++i) later.push_back(news.Subscribe([&] { heard.push_back("late"); }));
    });
    news.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));
    heard.clear();
    first.Reset();
    news.Emit();
    EXPECT_EQ(heard.size(), 20u);
}

TEST_F(EventTest, AListenerEndedDuringACallIsNotCalledAfterIt) {
    Event<> news;
    std::vector<std::string> heard;
    Subscription second;
    Subscription first = news.Subscribe([&] {
        heard.push_back("first");
        second.Reset();
        first.Reset();  // a listener may end itself
    });
    second = news.Subscribe([&] { heard.push_back("second"); });
    Subscription third = news.Subscribe([&] { heard.push_back("third"); });
    news.Emit();
    news.Emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "third", "third"}));
    EXPECT_FALSE(first.Active());
    EXPECT_TRUE(third.Active());
}

TEST_F(EventTest, AnOwnersListenerEndsWhenTheOwnerIsDestroyed) {
    Event<> news;
    int heardByBehaviour = 0;
    int heardByObject = 0;
    SceneObject* host = scene.CreateObject("Host");
    Recorder* listener = AddRecorder(host, "R");
    news.Subscribe(*listener, [&] { ++heardByBehaviour; });
    SceneObject* other = scene.CreateObject("Other");
    news.Subscribe(*other, [&] { ++heardByObject; });

    host->SetActive(false);  // an inactive owner (a pooled figure) still listens
    news.Emit();
    scene.Destroy(host);
    news.Emit();  // the destroy takes effect at the end of the frame
    Frames(1);
    news.Emit();
    scene.Destroy(other);
    Frames(1);
    news.Emit();
    EXPECT_EQ(heardByBehaviour, 2);
    EXPECT_EQ(heardByObject, 3);
    EXPECT_EQ(news.ListenerCount(), 0u);
}

TEST_F(EventTest, AHandleEndsItsListenerAndOutlivesTheEvent) {
    int heard = 0;
    Subscription kept;
    {
        auto news = std::make_unique<Event<>>();
        Subscription scoped = news->Subscribe([&] { ++heard; });
        kept = news->Subscribe([&] { ++heard; });
        news->Emit();
        EXPECT_EQ(heard, 2);
        {
            Subscription moved = std::move(scoped);
            EXPECT_TRUE(moved.Active());
        }  // the moved-to handle ends it
        news->Emit();
        EXPECT_EQ(heard, 3);
        EXPECT_TRUE(kept.Active());
    }
    EXPECT_FALSE(kept.Active()) << "the event is gone";
    kept.Reset();  // and resetting a handle of a gone event is harmless
}

TEST_F(EventTest, AnEmptyListenerAndClearingAreHarmless) {
    Event<int> news;
    Subscription empty = news.Subscribe(nullptr);
    EXPECT_FALSE(empty.Active());
    int sum = 0;
    Subscription s = news.Subscribe([&](int n) {
        sum += n;
        news.Clear();  // clearing from inside a call
    });
    Subscription t = news.Subscribe([&](int n) { sum += 100 * n; });
    news.Emit(1);
    news.Emit(1);
    EXPECT_EQ(sum, 1);
    EXPECT_EQ(news.ListenerCount(), 0u);
}

}  // namespace
}  // namespace paw::test
