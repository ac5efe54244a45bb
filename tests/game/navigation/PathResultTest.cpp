// Route steps and routes: how a step copies its route and scores itself, membership by point and
// by step object, the score sum and the text; cached routes turned back into routes.
#include <gtest/gtest.h>

#include "game/navigation/MappingPath.h"
#include "support/WalkwayFixture.h"

namespace paw::game::test {
namespace {

// Builds route steps and routes by hand and checks what they hold, how they score and how
// membership is answered. A step made with a start point and a route takes its own copy of that
// route, so it has to be made before it is added to the route. A step made from a point alone is
// bare, with no start, no route and a score of -1. Cached index lists are turned back into routes
// of such bare steps.
class PathResultTest : public WalkwayFixture {};

TEST_F(PathResultTest, AStepCopiesItsRouteAddsItselfAndScoresBonusPlusSquaredDistance) {
    PathNode* a = AddPoint("A", {0, 0});
    PathNode* b = AddPoint("B", {3, 4});
    a->SetBonusScore(0.5f);
    b->SetBonusScore(2.0f);

    auto root = PathNodeProcess::Make(a, a, PathResult{});
    EXPECT_FLOAT_EQ(root->_Score, 0.5f) << "a step that stays on its point scores its bonus";
    EXPECT_TRUE(root->CheckPath()) << "and is not part of its own route";
    EXPECT_EQ(root->GetPathResult().Count(), 0u);

    PathResult start;
    start.AddNode(root);
    auto step = PathNodeProcess::Make(b, a, start);
    // The bonus of B plus the squared distance from A: 2 + 3 * 3 + 4 * 4 = 27.
    EXPECT_FLOAT_EQ(step->_Score, 27.0f);
    EXPECT_FALSE(step->CheckPath());
    PathResult own = step->GetPathResult();
    ASSERT_EQ(own.Count(), 2u);
    EXPECT_EQ(own._ListPath[0], root);
    EXPECT_EQ(own._ListPath[1], step);
    EXPECT_EQ(start.Count(), 1u) << "the given route is copied, not extended";
    // The membership checks answer true when the point or step is absent, so false here means that
    // it is on the route.
    EXPECT_FALSE(step->CheckPathOnRoute(a));
    EXPECT_FALSE(step->CheckPathOnRoute(b));

    auto bare = PathNodeProcess::Make(b);
    EXPECT_FLOAT_EQ(bare->_Score, -1.0f);
    EXPECT_EQ(bare->_StartNode.Get(), nullptr);
    EXPECT_EQ(bare->GetPathResult().Count(), 0u);
}

TEST_F(PathResultTest, MembershipScoreAndText) {
    PathNode* a = AddPoint("A", {0, 0});
    PathNode* b = AddPoint("B", {1, 0});
    PathNode* c = AddPoint("C", {1, 2});
    PathResult empty;
    EXPECT_EQ(empty.ToText(), "Empty path");
    EXPECT_FLOAT_EQ(empty.GetScore(), 0.0f);
    // An empty route contains nothing, hence true for any point asked about.
    EXPECT_TRUE(empty.CheckPath(a));

    PathResult route;
    route.AddNode(PathNodeProcess::Make(a, a, route));
    route.AddNode(PathNodeProcess::Make(b, a, route));
    auto toC = PathNodeProcess::Make(c, b, route);
    route.AddNode(toC);
    EXPECT_EQ(route.ToText(), "A _ B _ C");
    // A is entered from itself at distance 0, A to B adds 1 and B to C adds 2 * 2 = 4.
    EXPECT_FLOAT_EQ(route.GetScore(), 0.0f + 1.0f + 4.0f);
    EXPECT_FALSE(route.CheckPath(b));
    EXPECT_TRUE(route.CheckPath(AddPoint("D", {})));
    EXPECT_FALSE(route.CheckPath(toC.get()));
    auto sameNodeOtherStep = PathNodeProcess::Make(c, b, route);
    EXPECT_TRUE(route.CheckPath(sameNodeOtherStep.get())) << "steps are told apart by identity, not by point";
}

TEST_F(PathResultTest, ACachedRouteComesBackAsBareStepsOrNotAtAll) {
    AddPoints("A B C");
    Build();
    // The indices follow the order in which the points were added: A is 0, B is 1 and C is 2.
    MappingPath cached{Point("C"), {0, 1, 2}};
    std::optional<PathResult> route = cached.GetPath(*graph);
    ASSERT_TRUE(route);
    EXPECT_EQ(Text(route), "A B C");
    for (const auto& step : route->_ListPath) EXPECT_FLOAT_EQ(step->_Score, -1.0f);
    // Three bare steps at -1 each add up to -3, so the score of a restored route says nothing
    // about its length.
    EXPECT_FLOAT_EQ(route->GetScore(), -3.0f);

    // With three points, index 7 names none, and that one entry discards the whole route although
    // 0 and 2 are valid.
    MappingPath stale{Point("C"), {0, 7, 2}};
    EXPECT_FALSE(stale.GetPath(*graph)) << "an index that names no point is a miss, not a broken route";
}

}  // namespace
}  // namespace paw::game::test
