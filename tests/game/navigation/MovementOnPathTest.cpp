// Walking a route: arrival at once or one fixed step after the snap, legs with the step carried
// over, the bonus speed, the nearest point, requests that replace each other, failures, and the
// point effects on the way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/characters/support/WalkerFixture.h"
#include "game/navigation/PathNodeProcess.h"

namespace paw::game::test {
namespace {

// Places walkers on small graphs of points, requests walks with SetTarget and checks the positions
// recorded at the fixed steps, the callbacks, the log and the character's animations and effects.
// Points and links are laid and built before a walker is made. A request normally fetches a route
// from the graph, which the walker sets up and then follows in fixed steps until it snaps onto the
// last point and calls back. Most checks read the recorded positions through MovesFrom, which cuts
// off the wait at the start.
class MovementOnPathTest : public WalkerFixture {};

/// Positions after the walker first left `from`.
std::vector<Vec2> MovesFrom(const StepProbe& probe, Vec2 from) {
    // Positions are dropped only while they equal `from` exactly; after the first different one
    // everything is kept, even a return to `from`. Recorded x values 0, 0, 0.3, 0.6 give 0.3, 0.6.
    std::vector<Vec2> out;
    for (Vec2 p : probe.positions)
        if (!out.empty() || p != from) out.push_back(p);
    return out;
}

TEST_F(MovementOnPathTest, StandingExactlyOnTheTargetCallsBackAtOnceWithoutWalking) {
    AddPoint("A", {0, 0});
    AddPoint("B", {1, 0});
    Link("A-B");
    Build();
    Walker w = MakeWalker({0, 0}, 1.0f, "A");

    int arrived = 0;
    // The callback runs inside SetTarget itself, so code that makes the request must be ready for
    // it before the call returns.
    w.walker->SetTarget(Target("A"), CharacterWalkType::NormalWalk, [&] { ++arrived; });
    EXPECT_EQ(arrived, 1) << "no frame needed";
    // The extra frames would expose a second callback or a walk that was started although there
    // was nothing to walk.
    Frames(10);
    EXPECT_EQ(arrived, 1);
    EXPECT_FALSE(w.walker->_AllowRun);
    EXPECT_EQ(w.object->transform().position(), (Vec2{0, 0}));
}

TEST_F(MovementOnPathTest, SlightlyOffTheRegisteredPointWalksOntoItAndCallsBackAStepAfterTheSnap) {
    AddPoint("A", {2, 1});
    Build();
    // The walker is 0.001 off its registered point, so it does not count as standing on it; a step
    // of 1.0 * 0.02 is longer than the gap and covers it at once.
    Walker w = MakeWalker({2.001f, 1.0f}, 1.0f, "A");

    // Zero stands for not called yet, which the wait below relies on.
    uint64_t calledAtStep = 0;
    w.walker->SetTarget(Target("A"), CharacterWalkType::NormalWalk, [&] { calledAtStep = Time::fixedStepCount; });
    EXPECT_EQ(calledAtStep, 0u) << "the one-point walk comes first";
    ASSERT_TRUE(RunUntil([&] { return calledAtStep != 0; }, 20));

    std::vector<Vec2> moves = MovesFrom(*w.probe, {2.001f, 1.0f});
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves.front(), (Vec2{2, 1})) << "snapped exactly in one step";
    // Steps and positions are recorded side by side and the moves are the tail of the positions,
    // so the difference in size is the index of the first move: 10 positions with 7 moves give
    // index 3.
    uint64_t snapStep = w.probe->steps[w.probe->positions.size() - moves.size()];
    EXPECT_GT(calledAtStep, snapStep) << "the callback waits one fixed step after the arrival";
}

TEST_F(MovementOnPathTest, LegsAreWalkedStepByStepWithTheRestOfAStepCarriedOntoTheNextLeg) {
    AddPoint("A", {0, 0});
    AddPoint("B", {1, 0});
    AddPoint("C", {1.6f, 0});
    AddPoint("D", {1.6f, 1});
    Link("A-B B-C C-D");
    Build();
    Walker w = MakeWalker({0, 0}, 15.0f, "A");  // 0.3 per fixed step

    int arrived = 0;
    w.walker->SetTarget(Target("D"), CharacterWalkType::NormalWalk, [&] { ++arrived; });
    ASSERT_TRUE(RunUntil([&] { return arrived > 0; }, 100));

    // From 0.9 a step uses 0.1 to reach B and 0.2 beyond it, giving 1.2. From 1.5 it uses 0.1 to
    // reach C and spends 0.2 upwards, giving (1.6, 0.2). The last step has only 0.2 left to go and
    // stops on D.
    const std::vector<Vec2> expected = {{0.3f, 0},    {0.6f, 0},    {0.9f, 0},    {1.2f, 0}, {1.5f, 0},
                                        {1.6f, 0.2f}, {1.6f, 0.5f}, {1.6f, 0.8f}, {1.6f, 1}};
    std::vector<Vec2> moves = MovesFrom(*w.probe, {0, 0});
    // There may be more moves than expected, since positions are still recorded between the
    // arrival and the callback.
    ASSERT_GE(moves.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        // Adding up steps of 0.3 gathers rounding errors, so points along the way get a tolerance
        // while the end below is compared exactly.
        EXPECT_NEAR(moves[i].x, expected[i].x, 1e-5f);
        EXPECT_NEAR(moves[i].y, expected[i].y, 1e-5f);
    }
    for (size_t i = expected.size() - 1; i < moves.size(); ++i)
        EXPECT_EQ(moves[i], At("D")) << "the last point is reached exactly and kept";
    EXPECT_EQ(arrived, 1);
    // The arrival registers D as the point the walker stands on, and the finished route is
    // dropped.
    EXPECT_EQ(w.walker->_CurrentNode.Get(), Road("D"));
    EXPECT_FALSE(w.walker->_ListPath.has_value());
    // Two legs to the right play one side walk; the turn upwards switches once.
    EXPECT_EQ(w.character->animations, (std::vector<std::string>{"Walk1_Side", "Walk1_Back"}));
}

TEST_F(MovementOnPathTest, OnlyAWalkToACustomerEntryOrExitGetsTheBonusSpeed) {
    AddPoint("S", {0, 0});
    AddPoint("X", {5, 0});
    Link("S-X");
    Build();
    const std::pair<NaviatorPointType, bool> cases[] = {
        {NaviatorPointType::Start, true},  {NaviatorPointType::End, true},  {NaviatorPointType::None, false},
        {NaviatorPointType::Order, false}, {NaviatorPointType::Obj, false}, {NaviatorPointType::Out, false},
    };
    for (auto [type, bonus] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        // The same point is given a new type in each pass, so distance and route stay equal and
        // only the type can change the speed.
        Road("X")->SetPointType(type);
        Walker w = MakeWalker({0, 0}, 1.0f, "S");
        w.walker->SetTarget(Target("X"), CharacterWalkType::NormalWalk, {});
        // The speed is read after the first move, when the route has been set up and a bonus would
        // be in effect.
        ASSERT_TRUE(RunUntil([&] { return !MovesFrom(*w.probe, {0, 0}).empty(); }, 10));

        float extra = w.walker->GetMovementSpeed() - 1.0f;
        if (bonus) {
            // The bonus is checked as a range from 0.1 to 0.5 and not as one value; the small
            // margin absorbs float rounding from the subtraction.
            EXPECT_GE(extra, 0.1f - 1e-6f);
            EXPECT_LE(extra, 0.5f + 1e-6f);
        } else {
            EXPECT_EQ(extra, 0.0f);
        }
        // One step is speed times the fixed delta: a bonus of 0.3 would give 1.3 * 0.02 = 0.026.
        EXPECT_NEAR(MovesFrom(*w.probe, {0, 0}).front().x, (1.0f + extra) * Time::fixedDelta, 1e-6f)
            << "the step uses base plus bonus";
        // The walker is switched off, so it does not walk on through the frames of the next case.
        w.object->SetActive(false);
    }
}

// Walkers here are made without a registered point, so the nearest one has to be searched for once
// they receive the graph.
class MovementNearestPointTest : public MovementOnPathTest {
public:
    /// Fifteen points far to the right, except P3 and P12 near the origin: P12 is examined only
    /// after the search has waited a frame.
    void Points(Vec2 p3, Vec2 p12) {
        for (int i = 0; i < 15; ++i) {
            // The other points lie at x = 10 or more and cannot win. With eleven points examined
            // at a time, P3 falls in the first slice, indices 0 to 10, and P12 in the second.
            Vec2 at = i == 3 ? p3 : i == 12 ? p12 : Vec2{10.0f + static_cast<float>(i), 0.0f};
            AddPoint("P" + std::to_string(i), at);
        }
        Build();
    }
};

TEST_F(MovementNearestPointTest, EquallyNearPointsGoToTheLowerIndex) {
    // Both points are exactly 1 away from the origin, so P12, examined later, would have to be
    // strictly nearer to take over from P3.
    Points({0, 1}, {0, -1});
    Walker w = MakeWalker({0, 0}, 1.0f);
    w.walker->SetPathFindingSystem(graph);
    Frames(3);
    EXPECT_EQ(w.walker->_CurrentNode.Get(), Road("P3"));
}

TEST_F(MovementNearestPointTest, TheSearchWaitsAFrameEveryElevenPointsThenReplaysAPendingTarget) {
    // Seen from (0, -0.4), P3 is 1.4 away and P12 only 0.1, so the second slice has to correct the
    // first choice.
    Points({0, 1}, {0, -0.5f});
    Link("P12-P3");
    Walker w = MakeWalker({0.0f, -0.4f}, 5.0f);
    int arrived = 0;
    // The target is set before the walker has a graph, so the request is kept, callback included,
    // and the flag below shows that it is waiting.
    w.walker->SetTarget(Target("P3"), CharacterWalkType::NormalWalk, [&] { ++arrived; });
    EXPECT_TRUE(w.walker->_WaitForGuidingSystem);

    // The first slice is searched inside this call, so a provisional nearest point exists before
    // any frame has passed.
    w.walker->SetPathFindingSystem(graph);
    EXPECT_EQ(w.walker->_CurrentNode.Get(), Road("P3")) << "the best of the first slice";
    // One frame brings the second slice, which finds P12, ends the search and releases the waiting
    // target.
    Frames(1);
    EXPECT_EQ(w.walker->_CurrentNode.Get(), Road("P12"));
    EXPECT_FALSE(w.walker->_WaitForGuidingSystem);

    ASSERT_TRUE(RunUntil([&] { return arrived > 0; }));
    EXPECT_EQ(w.object->transform().position(), At("P3")) << "walked from the nearest point";
    std::vector<Vec2> moves = MovesFrom(*w.probe, {0.0f, -0.4f});
    ASSERT_FALSE(moves.empty());
    // P3 lies above the start, so a first move downwards shows that the route began at P12 and not
    // at the provisional point.
    EXPECT_LT(moves.front().y, -0.4f) << "first onto P12, below the start";
}

TEST_F(MovementOnPathTest, ANewRequestReplacesTheCallbackAndTheRoute) {
    AddPoint("A", {0, 0});
    AddPoint("B", {1, 0});
    AddPoint("C", {2, 0});
    AddPoint("D", {3, 0});
    // Z is left out of the links, which makes it the unreachable target of the last two cases.
    AddPoint("Z", {0, 5});
    Link("A-B B-C C-D");
    Build();
    struct Case {
        const char* name;
        int framesFirst;  // frames walked towards D before the second request; -1: no first request
        const char* second;
        const char* endsAt;
        int secondCalls;
        bool notFound;
    };
    const Case cases[] = {
        {"mid-walk, a new target", 30, "C", "C", 1, false},
        {"before the first route is set up, a new target", 0, "B", "B", 1, false},
        {"before the first route is set up, the point it stands on", 0, "A", "A", 1, false},
        {"mid-walk, an unreachable target: the old walk ends unreported", 30, "Z", "D", 0, true},
        {"standing, an unreachable target", -1, "Z", "A", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is new for each case, so a line logged by an earlier one cannot satisfy the
        // check on the log.
        LogCapture log;
        Walker w = MakeWalker({0, 0}, 5.0f, "A");
        int first = 0;
        int second = 0;
        if (c.framesFirst >= 0) {
            w.walker->SetTarget(Target("D"), CharacterWalkType::NormalWalk, [&] { ++first; });
            // With 0 frames the second request arrives while the first is still waiting for its
            // route to be set up.
            Frames(c.framesFirst);
        }
        w.walker->SetTarget(Target(c.second), CharacterWalkType::NormalWalk, [&] { ++second; });
        // This is long enough to finish the walk to D, so a callback that survived the second
        // request would have fired by now.
        Frames(200);
        // This holds in each case, even where the old walk still ends on D: the second request
        // drops the first callback although its own search fails.
        EXPECT_EQ(first, 0);
        EXPECT_EQ(second, c.secondCalls);
        EXPECT_EQ(w.object->transform().position(), At(c.endsAt));
        EXPECT_EQ(log.Contains("Character: Walker Path Not Found"), c.notFound);
        w.object->SetActive(false);
    }
}

TEST_F(MovementOnPathTest, RoutesThatCannotBeSetUpAreLoggedAndNotWalked) {
    AddPoint("A", {0, 0});
    AddPoint("B", {1, 0});
    Link("A-B");
    Build();
    struct Case {
        const char* name;
        std::vector<const char*> route;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"no steps", {}, {"MovementOnPath: Walker got a route without steps", "Empty path: A to B"}},
        {"one step onto the point it stands on",
         {"A"},
         {"MovementOnPath: Walker already stands on the only point of its route, A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walker w = MakeWalker({0, 0}, 5.0f, "A");
        int arrived = 0;
        // This request supplies the callback and leaves the graph's own route waiting to be set
        // up.
        w.walker->SetTarget(Target("B"), CharacterWalkType::NormalWalk, [&] { ++arrived; });
        // The capture begins after the request, so it holds just what the set-up of the delivered
        // route writes.
        LogCapture log;
        // Delivered in place of the graph's route, before its set-up.
        PathResult route;
        for (const char* name : c.route) route.AddNode(PathNodeProcess::Make(Point(name)));
        w.walker->StartRun(route);
        Frames(60);
        // The whole list is compared, so an additional line fails the test as surely as a missing
        // one.
        EXPECT_EQ(log.Lines(), c.lines);
        // The callback stays silent, so a caller cannot take a route that was not walked for an
        // arrival.
        EXPECT_EQ(arrived, 0);
        EXPECT_EQ(w.object->transform().position(), (Vec2{0, 0}));
        w.object->SetActive(false);
    }
}

TEST_F(MovementOnPathTest, TurnOutAndInPointsAreReportedAsTheLegTowardsThemBegins) {
    AddPoint("S", {0, 0});
    AddPoint("A", {1, 0});
    AddPoint("B", {2, 0}, NaviatorPointType::Out);
    AddPoint("C", {3, 0});
    AddPoint("D", {4, 0}, NaviatorPointType::In);
    AddPoint("E", {5, 0}, NaviatorPointType::Turn);
    Link("S-A A-B B-C C-D D-E");
    Build();
    Walker w = MakeWalker({0, 0}, 5.0f, "S");
    int arrived = 0;
    w.walker->SetTarget(Target("E"), CharacterWalkType::NormalWalk, [&] { ++arrived; });
    ASSERT_TRUE(RunUntil([&] { return arrived > 0; }));

    // Each number is the x where the leg towards the point begins: B at 2 is reported from A at 1,
    // D at 4 from C at 3, E at 5 from D at 4.
    const std::pair<const char*, float> expected[] = {{"Out", 1.0f}, {"In", 3.0f}, {"Turn", 4.0f}};
    // S, A and C are passed without a report, and the exact count also protects the indexing in
    // the loop.
    ASSERT_EQ(w.character->effects.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w.character->effects[i].name, expected[i].first);
        EXPECT_GE(w.character->effects[i].at.x, expected[i].second);
        EXPECT_LT(w.character->effects[i].at.x, expected[i].second + 0.5f) << "as the leg begins, far from its end";
    }
}

}  // namespace
}  // namespace paw::game::test
