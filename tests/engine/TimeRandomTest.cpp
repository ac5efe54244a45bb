// The wall clocks (system and simulated) and the seeded random source.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <set>

#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

// Simulated clocks are moved by the frame loop or by hand, and seeded random draws are checked for
// repeatability and bounds. Clock holds one installed source for the whole process, so a test
// installs its own and reads it back through the static calls. Random likewise keeps a single
// shared generator, which is why each test seeds it before drawing.
class ClockTest : public EngineTest {
public:
    // Runs even when an assertion ends the test early, so no simulated clock is left installed for
    // later tests.
    ~ClockTest() override { Clock::Install(nullptr); }
};

TEST_F(ClockTest, ASimulatedClockAdvancesWithUnscaledFrameTime) {
    auto clock = std::make_shared<SimulatedClock>(1'700'000'000.0);
    Clock::Install(clock);
    EXPECT_EQ(Clock::UnixNow(), 1'700'000'000);
    Frames(70);
    EXPECT_EQ(Clock::UnixNow(), 1'700'000'001) << "70 frames of 1/70 s make a whole second, not a hair under";
    Time::timeScale = 0.0f;
    // 70 * 59 frames of 1/70 s are 59 seconds, which with the first second makes 60. The time
    // scale of 0 does not hold them back.
    Frames(70 * 59);
    EXPECT_EQ(Clock::UnixNow(), 1'700'000'060) << "a paused game still sees the wall clock move";
    EXPECT_NEAR(clock->NowPrecise(), 1'700'000'060.0, 1e-3);
}

TEST_F(ClockTest, TestsCanSetAndMoveASimulatedClock) {
    auto clock = std::make_shared<SimulatedClock>(100.0);
    Clock::Install(clock);
    // 100 + 86400.5 is 86500.5, and UnixNow drops the half second.
    clock->Add(86'400.5);
    EXPECT_EQ(Clock::UnixNow(), 86'500);
    clock->Set(50);  // set back
    EXPECT_EQ(Clock::UnixNow(), 50);
    EXPECT_EQ(clock->NowPrecise(), 50.0);
}

TEST_F(ClockTest, InstallingNothingBringsBackTheSystemClock) {
    Clock::Install(std::make_shared<SimulatedClock>(0.0));
    EXPECT_EQ(Clock::UnixNow(), 0);
    Clock::Install(nullptr);
    auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // Two seconds of slack cover the time between the two readings and a change of second in
    // between.
    EXPECT_NEAR(static_cast<double>(Clock::UnixNow()), static_cast<double>(now), 2.0);
    Frames(5);  // the system clock ignores the loop's advances
    EXPECT_NEAR(Clock::Current().NowPrecise(), static_cast<double>(now), 2.0);
}

TEST(RandomTest, ASeedReplaysTheSameSequence) {
    // Integer, float and unit draws are interleaved, so the comparison also covers how the three
    // kinds follow one another from a single seed.
    auto draw = [](uint64_t seed) {
        Random::Seed(seed);
        std::vector<double> out;
        for (int i = 0; i < 50; ++i) {
            out.push_back(Random::Range(0, 1000));
            out.push_back(Random::Range(-1.0f, 1.0f));
            out.push_back(Random::Value());
        }
        return out;
    };
    const auto seven = draw(7);
    EXPECT_EQ(draw(7), seven);
    EXPECT_NE(draw(8), seven);
    // The draw with seed 8 came last, so that is the seed still reported.
    EXPECT_EQ(Random::CurrentSeed(), 8u);
}

TEST(RandomTest, TheSequenceOfASeedIsPinned) {
    // Saves and replays depend on these; a change of generator or distribution breaks them.
    Random::Seed(12345);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i) ints.push_back(Random::Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{46, 21, 85, 54, 96, 45, 8, 36}));
}

TEST(RandomTest, IntegerRangesAreHalfOpen) {
    Random::Seed(99);
    struct Case {
        int min, max;
    };
    // The last range holds just INT_MAX - 2 and INT_MAX - 1, checking the upper edge of int.
    for (Case c : {Case{0, 3}, Case{-5, 5}, Case{7, 8}, Case{-2, -1}, Case{INT_MAX - 2, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        // The widest range has 10 values, so 2000 draws leave a negligible chance of missing one,
        // and the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 2000; ++i) {
            int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        EXPECT_EQ(seen.size(), static_cast<size_t>(static_cast<int64_t>(c.max) - c.min)) << "every value turns up";
    }
    for (int i = 0; i < 100; ++i) {
        // The width here, 2^32 - 1, does not fit in an int.
        int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
    EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range gives its minimum";
    EXPECT_EQ(Random::Range(5, 2), 5);
}

TEST(RandomTest, FloatRangesStayWithinTheirBounds) {
    Random::Seed(3);
    double sum = 0.0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i) {
        float v = Random::Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        // Unlike integer ranges, float ranges may return their upper bound.
        ASSERT_LE(v, 3.0f);
        float u = Random::Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
        sum += u;
    }
    // The mean of 20000 uniform draws has a standard error near 0.002, so 0.01 is about five times
    // that.
    EXPECT_NEAR(sum / kDraws, 0.5, 0.01);
    EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
    EXPECT_EQ(Random::Range(2.5f, 1.0f), 2.5f);
}

}  // namespace
}  // namespace paw::test
