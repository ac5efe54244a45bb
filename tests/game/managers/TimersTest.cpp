// Tests of TimeHelper's timers and of the game timer's one-second tick.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ctime>

#include "engine/time/Time.h"
#include "game/managers/support/ManagerTestGame.h"

namespace paw::game::test {
namespace {

// Checks timers by letting simulated time pass and counting callbacks. The first fixture needs
// only a scene and a frame loop: TimeHelper keeps an object in the scene for a running timer, so
// the object count also shows whether timers were cleaned up. The second boots a whole game in
// UTC, and its tests either run frames, which move the clock and the one-second tick together, or
// set the clock and call Tick directly to hit an exact second. Both fixtures put the shared timer
// state back between tests.
class TimersTimeHelper : public testing::Test {
protected:
    void SetUp() override { TimeHelper::Reset(); }
    void TearDown() override {
        loop.reset();
        scene.reset();
        TimeHelper::Reset();
    }

    std::unique_ptr<Scene> scene = std::make_unique<Scene>();
    // Built from *scene, so it must stay declared after scene; TearDown releases the two in the
    // opposite order.
    std::unique_ptr<FrameLoop> loop = std::make_unique<FrameLoop>(*scene);
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(TimersTimeHelper, BadInputSchedulesNothing) {
    // A refused one-shot timer answers INT_MAX while a refused repeating one answers -1, so a
    // caller has to test for the value that fits the call it made.
    EXPECT_EQ(TimeHelper::SetTimer(count, 0.0f), INT_MAX);
    EXPECT_EQ(TimeHelper::SetTimer(count, -1.0f), INT_MAX);
    EXPECT_EQ(TimeHelper::SetTimer(nullptr, 1.0f), INT_MAX);
    EXPECT_EQ(TimeHelper::SetRepeatTimer(count, 0.0f), -1);
    EXPECT_EQ(TimeHelper::SetRepeatTimer(nullptr, 1.0f), -1);
    EXPECT_EQ(scene->ObjectCount(), 0u);
    loop->RunFor(2.0);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimersTimeHelper, OneShotFiresOnceThenRemovesItsObject) {
    int id = TimeHelper::SetTimer(count, 0.5f);
    EXPECT_NE(scene->Find(std::to_string(id)), nullptr) << "each timer has an object named after its id";
    loop->RunFor(0.4);
    EXPECT_EQ(calls, 0);
    // Brings the total to about 0.6 s, past the 0.5 s delay that the first 0.4 s fell short of.
    loop->RunFor(0.2);
    EXPECT_EQ(calls, 1);
    loop->RunFor(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(TimeHelper::IsRunning(id));
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(TimersTimeHelper, RepeatFiresEachPeriodUntilKilledAndIdsAreNeverReused) {
    int id = TimeHelper::SetRepeatTimer(count, 0.5f);
    loop->RunFrame(FrameLoop::kHeadlessFrame);
    EXPECT_EQ(calls, 1) << "the first call comes almost at once";
    loop->RunFor(1.0);
    // One call in the first frame, then one about 0.5 s and one about 1.0 s later, makes three.
    EXPECT_EQ(calls, 3);

    TimeHelper::KillTimer(id);
    TimeHelper::KillTimer(id);     // not running any more: ignored
    TimeHelper::KillTimer(99999);  // never ran: ignored
    loop->RunFor(2.0);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(scene->ObjectCount(), 0u);
    // The next id follows directly: killing a timer does not free its id, and killing unknown ids
    // does not use any up.
    EXPECT_EQ(TimeHelper::SetTimer(count, 1.0f), id + 1);
}

TEST_F(TimersTimeHelper, CallbacksMayKillTheirOwnTimerOrStartAnother) {
    int repeats = 0;
    int self = 0;
    // The callback captures self by reference because the id is known only once this call returns;
    // it is needed at the second call, which comes in a later frame.
    self = TimeHelper::SetRepeatTimer(
        [&] {
            if (++repeats == 2) TimeHelper::KillTimer(self);
        },
        0.25f);
    int chained = 0;
    TimeHelper::SetTimer([&] { TimeHelper::SetTimer([&] { ++chained; }, 0.5f); }, 0.5f);

    // Long enough for about twelve calls at 0.25 s, so a count of two shows that the kill worked.
    // The chained timer is set at about 0.5 s and fires at about 1.0 s.
    loop->RunFor(3.0);
    EXPECT_EQ(repeats, 2);
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(TimersTimeHelper, IgnoringTimeScaleFollowsRealTimeAtTheScaleWhenSet) {
    Time::timeScale = 2.0f;
    int scaled = 0;
    int real = 0;
    TimeHelper::SetTimer([&] { ++scaled; }, 1.0f);
    TimeHelper::SetTimer([&] { ++real; }, 1.0f, true);
    loop->RunFor(0.6);  // 1.2 s of scaled time
    EXPECT_EQ(scaled, 1);
    EXPECT_EQ(real, 0);
    // Real time is now about 1.1 s, so the timer that ignores the scale is due as well.
    loop->RunFor(0.5);
    EXPECT_EQ(real, 1);
}

// The game timer over a booted game, in UTC so that the end of the day is known.
class TimersGameTimer : public ManagerTestGame {
protected:
    // 2023-11-14 23:59:59 UTC, the end of the day of kBootTime.
    static constexpr int64_t kEndOfDay = 1'700'006'399;

    void SetUp() override {
        // Copied before setenv, which may invalidate the pointer getenv gave. An empty optional
        // means TZ was not set, so TearDown knows to unset it rather than restore a value.
        if (const char* tz = std::getenv("TZ")) previousTz_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
        ManagerTestGame::SetUp();
    }
    void TearDown() override {
        // The game is torn down while UTC still holds; only then does the zone go back.
        ManagerTestGame::TearDown();
        if (previousTz_)
            setenv("TZ", previousTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    /// Boots `save`, sets the clock, then makes the game timer.
    GameTimerManager* Start(const GameData& save, int64_t now) {
        gm = BootWith(save);
        // The boot runs at kBootTime and the clock moves only afterwards, so the game timer made
        // next works out its end of day from `now`.
        clock->Set(now);
        GameTimerManager* timers = GameTimerManager::Instance();
        // ASSERT_NE cannot be used in a function that returns a value, so this only records the
        // failure and the tests assert the pointer again before using it.
        EXPECT_NE(timers, nullptr);
        return timers;
    }
    // Runs one tick at exactly `now` without any frames, so tests can jump over seconds or days.
    void TickAt(GameTimerManager* timers, int64_t now) {
        clock->Set(now);
        timers->Tick();
    }

    GameManager* gm = nullptr;

private:
    std::optional<std::string> previousTz_;
};

TEST_F(TimersGameTimer, DailyResetHappensOnceJustAfterTheEndOfTheDay) {
    GameData save = RunningSave(1);
    save.WoodenChestOpenCount = 3;
    save.ProductBoughtIds = {"starter_pack", "daily_pack"};
    GameTimerManager* timers = Start(save, kEndOfDay - 2);
    ASSERT_NE(timers, nullptr);
    ASSERT_EQ(timers->endOfDay, kEndOfDay);
    std::vector<int> countdown;
    int resets = 0;

    timers->SetReset([&](int left) { countdown.push_back(left); }, [&] { ++resets; });
    EXPECT_EQ(countdown, std::vector<int>{2}) << "registering checks at once";

    RunFor(4.0);  // ticks at 23:59:57, :58, :59 and 00:00:00
    // The first 2 comes from registering, the rest from the ticks at :57, :58 and :59. At 00:00:00
    // the time left would be -1, and the reset runs instead of the countdown.
    EXPECT_EQ(countdown, (std::vector<int>{2, 2, 1, 0}));
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(gm->gameData().WoodenChestOpenCount, 0);
    EXPECT_EQ(gm->gameData().ProductBoughtIds, std::vector<std::string>{"starter_pack"});
    EXPECT_EQ(timers->endOfDay, kEndOfDay + 86400);

    // Gives the second reset something to clear, and the frames that follow must not trigger it
    // early.
    gm->gameData().WoodenChestOpenCount = 2;
    RunFor(3.0);
    EXPECT_EQ(resets, 1);
    // At 00:00:03 the time left is 86396 seconds.
    EXPECT_GT(countdown.back(), 86390) << "counting down to the next end of the day";

    TickAt(timers, kEndOfDay + 86400);
    EXPECT_EQ(resets, 1) << "23:59:59 itself is still the old day";
    TickAt(timers, kEndOfDay + 86401);
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(gm->gameData().WoodenChestOpenCount, 0);
}

TEST_F(TimersGameTimer, AResetActionThatRegistersAgainRunsOnceAtMidnight) {
    // The daily pack's button registers again whenever it is redrawn, as it is by the reset.
    GameData save = RunningSave(1);
    save.ProductBoughtIds = {"starter_pack", "daily_pack"};
    GameTimerManager* timers = Start(save, kEndOfDay - 1);
    ASSERT_NE(timers, nullptr);
    int resets = 0;
    std::function<void()> reregister;
    reregister = [&] {
        ++resets;
        // A failed ASSERT returns from this lambda only, which is enough to stop endless
        // recursion. SetReset checks the time at once, so registering here would run the reset
        // again unless endOfDay had already moved on.
        ASSERT_LT(resets, 5) << "the reset runs again from inside itself";
        timers->SetReset([](int) {}, reregister);
    };
    timers->SetReset([](int) {}, reregister);
    RunFor(3.0);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(timers->endOfDay, kEndOfDay + 86400);
}

TEST_F(TimersGameTimer, WoodenSuitcaseCountsDownThenIsReady) {
    GameData save = RunningSave(1);
    save.NextTimeOpenWoodenChest = kBootTime + 3;
    GameTimerManager* timers = Start(save, kBootTime);
    ASSERT_NE(timers, nullptr);
    std::vector<int> countdown;
    int ready = 0;
    timers->SetNextWoodenChestOpen([&](int left) { countdown.push_back(left); }, [&] { ++ready; });
    EXPECT_TRUE(countdown.empty()) << "first told at the next tick";

    // Ticks 0, 1 and 2 report 3, 2 and 1 seconds left. Ticks 3 and 4 both report ready, so the
    // ready callback must tolerate being called on every tick.
    for (int64_t t = 0; t <= 4; ++t) TickAt(timers, kBootTime + t);
    EXPECT_EQ(countdown, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(ready, 2);
}

TEST_F(TimersGameTimer, BuffCallbacksFollowOnlyTheAdBuff) {
    GameData save = RunningSave(1);
    // A running buff of another type, with 100 seconds left, must trigger neither callback.
    save.BuffRevenue = {BuffRevenueData(RewardType::x2Revenue, kBootTime + 100)};
    GameTimerManager* timers = Start(save, kBootTime);
    ASSERT_NE(timers, nullptr);
    std::vector<int> countdown;
    int ended = 0;
    timers->SetBuffTime([&](int left) { countdown.push_back(left); }, [&] { ++ended; });

    for (int64_t t = 0; t < 3; ++t) TickAt(timers, kBootTime + t);
    EXPECT_TRUE(countdown.empty());
    EXPECT_EQ(ended, 0);

    gm->gameData().BuffRevenue.push_back(BuffRevenueData(RewardType::AdsRewardRevenue, kBootTime + 4));
    TickAt(timers, kBootTime + 3);
    TickAt(timers, kBootTime + 4);
    TickAt(timers, kBootTime + 9);  // the record stays until revenue is next counted
    // Only the tick at +3 counts down, with 4 - 3 = 1 left. At +4 nothing is left, which already
    // counts as ended, and +9 reports the end again.
    EXPECT_EQ(countdown, std::vector<int>{1});
    EXPECT_EQ(ended, 2);
}

TEST_F(TimersGameTimer, PromotionReportsItsCountdownOrWhetherANewOneMayStart) {
    // Times are seconds relative to kBootTime, and an empty optional means that callback must not
    // run. With {5, 905} the promotion still runs and reports 5; with {0, 600} it is over but the
    // cooldown is not, giving false; with {-900, 0} both are over, giving true.
    struct Case {
        int64_t promoteLeft, cooldownLeft;
        std::optional<int> countdown;
        std::optional<bool> mayStart;
    } cases[] = {
        {5, 905, 5, std::nullopt},
        {0, 600, std::nullopt, false},
        {-300, 1, std::nullopt, false},
        {-900, 0, std::nullopt, true},
        {-kBootTime, -kBootTime, std::nullopt, true},  // never promoted, or reset
    };
    GameTimerManager* timers = Start(RunningSave(1), kBootTime);
    ASSERT_NE(timers, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("promotion left " + std::to_string(c.promoteLeft) + ", cooldown left " +
                     std::to_string(c.cooldownLeft));
        // For the last row this gives 0, the stored value of a save with no promotion.
        gm->gameData().PromoteTime = kBootTime + c.promoteLeft;
        gm->gameData().PromoteTimeCooldown = kBootTime + c.cooldownLeft;
        std::optional<int> countdown;
        std::optional<bool> mayStart;
        // The callbacks refer to this pass's locals, so each pass must register its own before it
        // ticks.
        timers->SetMarketingTime([&](int left) { countdown = left; }, [&](bool may) { mayStart = may; });
        TickAt(timers, kBootTime);
        EXPECT_EQ(countdown, c.countdown);
        EXPECT_EQ(mayStart, c.mayStart);
    }
}

TEST_F(TimersGameTimer, EachTickAddsASecondOfPlayTimeUntilTheTimerIsDestroyed) {
    GameData save = RunningSave(1);
    save.PlayLevelTime = 40;
    GameTimerManager* timers = Start(save, kBootTime);
    ASSERT_NE(timers, nullptr);
    EXPECT_EQ(timers->object().name(), "(singleton) GameTimerManager");

    RunFor(3.0);  // ticks at 0.01, 1.01 and 2.01 seconds
    // Three ticks on top of the saved 40 seconds.
    EXPECT_EQ(gm->gameData().PlayLevelTime, 43);

    // Read before the destroy, since timers cannot be used once the frame below has removed its
    // object.
    const int id = timers->timerID;
    ASSERT_TRUE(TimeHelper::IsRunning(id));
    scene->Destroy(&timers->object());
    Frames(1);
    EXPECT_FALSE(TimeHelper::IsRunning(id));
    EXPECT_EQ(GameTimerManager::Instance(), nullptr);
    // Taken after the frame that carries out the destroy, so a tick in that frame would not upset
    // the comparison.
    const int atDestroy = gm->gameData().PlayLevelTime;
    RunFor(2.0);
    EXPECT_EQ(gm->gameData().PlayLevelTime, atDestroy);
}

}  // namespace
}  // namespace paw::game::test
