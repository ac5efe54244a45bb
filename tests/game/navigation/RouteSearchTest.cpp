// The live route search, fast and literal alike: which route wins, what an unreachable end gives,
// how the work is spread over frames, and what happens when the graph or a point goes away.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include "support/WalkwayFixture.h"

namespace paw::game::test {
namespace {

// Checks which route the live search returns and when, running each scenario with the fast and the
// literal search. Each graph is laid out and linked before Build, then Route yields the finished
// result, while Request returns an answer object that fills in over later frames. That object
// separates a search that ended without a route, which arrives empty, from one that was stopped,
// which does not arrive. The frame counts in these tests rest on a budget of forty events a frame.
class RouteSearchTest : public WalkwayFixture {
public:
    /// Points P0 … P(n-1), each leading to the next.
    void Chain(int n) {
        for (int i = 0; i < n; ++i) AddPoint(fmt::format("P{}", i), {static_cast<float>(i), 0.0f});
        // Links run forwards only and the last point has none, so there is exactly one route from
        // the first to the last.
        for (int i = 0; i + 1 < n; ++i) points[i]->GetListNeighborNode().emplace_back(points[i + 1]);
        Build(1000);
    }
};

// False selects the fast search and true the literal one, matching the last argument of Route and
// Request.
constexpr bool kBoth[] = {false, true};

TEST_F(RouteSearchTest, TheFewestStepsWinFirstInNeighbourOrderWhateverTheScore) {
    struct Case {
        const char* name;
        const char* points;
        // The points are added in this order. In the edges, A>B leads from A to B only, and the
        // order in which they are written is the neighbour order that settles ties.
        const char* edges;
        const char* from;
        const char* to;
        const char* route;
    };
    const Case cases[] = {
        {"a direct neighbour beats a cheaper longer route", "A B E", "A>E A>B B>E", "A", "E", "A E"},
        {"edges are directed", "A B", "A>B", "B", "A", "none"},
        {"equal length: the first neighbour of the start", "A B C D", "A>C A>B B>D C>D", "A", "D", "A C D"},
        {"equal length: the first neighbour further on", "A B C D E", "A>B B>D B>C C>E D>E", "A", "E", "A B D E"},
        {"a longer route through the first neighbour loses to a shorter one", "A B X C E", "A>B A>C B>X X>E C>E", "A",
         "E", "A C E"},
        {"cycles and self loops are walked past", "A B C D", "A>A A>B B>A B>B B>C C>A C>D", "A", "D", "A B C D"},
        {"duplicate neighbours change nothing", "A B C", "A>B A>B B>C B>C", "A", "C", "A B C"},
        {"a start without neighbours has no route", "A B", "B>A", "A", "B", "none"},
        {"start and end the same point", "A B", "A>B", "A", "A", "A"},
    };
    for (const Case& c : cases) {
        for (bool literal : kBoth) {
            SCOPED_TRACE(std::string(c.name) + (literal ? " (literal)" : ""));
            // Each case and each kind of search gets a graph of its own, so the point names can be
            // used again.
            FreshGraph();
            AddPoints(c.points);
            Link(c.edges);
            // E is far from A, so the direct step scores worse than the detour.
            if (std::string(c.points) == "A B E") Point("E")->object().transform().SetLocalPosition({10, 0});
            Build();
            EXPECT_EQ(Route(c.from, c.to, literal), c.route);
        }
    }
}

TEST_F(RouteSearchTest, StepsCarryTheirStartPointAndScore) {
    PathNode* a = AddPoint("A", {0, 0});
    PathNode* b = AddPoint("B", {3, 4});
    PathNode* c = AddPoint("C", {3, 6});
    a->SetBonusScore(1.0f);
    // The bonus outweighs the distance, so the sum goes negative and shows that scores are not cut
    // off at zero.
    c->SetBonusScore(-50.0f);
    Link("A>B B>C");
    Build();
    for (bool literal : kBoth) {
        SCOPED_TRACE(literal ? "literal" : "fast");
        std::optional<PathResult> route = Route(a, c, literal);
        ASSERT_TRUE(route);
        ASSERT_EQ(route->Count(), 3u);
        // The first step names the start as its own start point, so it covers no distance.
        EXPECT_EQ(route->_ListPath[0]->_StartNode.Get(), a);
        EXPECT_EQ(route->_ListPath[1]->_StartNode.Get(), a);
        EXPECT_EQ(route->_ListPath[2]->_StartNode.Get(), b);
        EXPECT_FLOAT_EQ(route->_ListPath[0]->_Score, 1.0f);
        EXPECT_FLOAT_EQ(route->_ListPath[1]->_Score, 25.0f);
        // C adds its bonus to the squared distance from B: -50 + 2 * 2 = -46. With 1 for A and 25
        // for B the route comes to -20.
        EXPECT_FLOAT_EQ(route->_ListPath[2]->_Score, -46.0f);
        EXPECT_FLOAT_EQ(route->GetScore(), -20.0f);

        std::optional<PathResult> stay = Route(a, a, literal);
        ASSERT_TRUE(stay);
        ASSERT_EQ(stay->Count(), 1u);
        EXPECT_FLOAT_EQ(stay->GetScore(), 1.0f) << "a one-step route scores the start's bonus";
    }
}

TEST_F(RouteSearchTest, AnUnreachableEndLogsAndAnswersNone) {
    AddPoints("A B C D");
    // D leads to A but nothing leads to D, and A, B and C form a cycle, so the search has to
    // notice by itself that it has run out of points.
    Link("A>B B>C C>A D>A");
    Build();
    for (bool literal : kBoth) {
        SCOPED_TRACE(literal ? "literal" : "fast");
        LogCapture log;
        auto answer = Request(Point("A"), Point("D"), literal);
        EXPECT_TRUE(answer->arrived) << "a small search answers at once";
        EXPECT_FALSE(answer->route);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{"Path Not Found from A to D"});
    }
}

TEST_F(RouteSearchTest, ALongSearchIsSpreadOverFramesFortyEventsAFrame) {
    // A chain of n points counts 2n - 4 events: 96 for 50, so the search waits twice.
    Chain(50);
    for (bool literal : kBoth) {
        SCOPED_TRACE(literal ? "literal" : "fast");
        uint64_t asked = Time::frameCount;
        auto answer = Request(points.front(), points.back(), literal);
        // The request spends the first forty events within its own call, which is not enough for
        // the 96 needed.
        EXPECT_FALSE(answer->arrived);
        Frames(1);
        EXPECT_FALSE(answer->arrived);
        // The count passes 80 during the first frame's share, and the remaining 16 events fit into
        // this second frame.
        Frames(1);
        ASSERT_TRUE(answer->arrived);
        EXPECT_EQ(answer->frame, asked + 2);
        EXPECT_EQ(answer->route->Count(), 50u);
    }
}

TEST_F(RouteSearchTest, TheLiteralSearchPaysForEveryRouteItExplores) {
    // From A both ways round a ladder: the literal search queues every simple route, the fast
    // one each point once, so the same answer comes frames later.
    AddPoints("A L1 L2 L3 L4 R1 R2 R3 R4 E");
    // Each of the two sides can be kept or changed at three places, so 2 * 2 * 2 * 2 = 16 equally
    // long routes lead to E through only ten points.
    Link("A>L1 A>R1 L1>L2 L2>L3 L3>L4 R1>R2 R2>R3 R3>R4 L1>R2 R1>L2 L2>R3 R2>L3 L3>R4 R3>L4 L4>E R4>E");
    Build();
    // Both requests are made in the same frame, so the later comparison of arrival frames measures
    // the work alone.
    auto fast = Request(Point("A"), Point("E"), false);
    auto literal = Request(Point("A"), Point("E"), true);
    Frames(20);
    ASSERT_TRUE(fast->arrived && literal->arrived);
    // Among the equally long routes, the one that follows the first neighbour at each point wins,
    // which is the left side throughout.
    EXPECT_EQ(Text(fast->route), "A L1 L2 L3 L4 E");
    EXPECT_EQ(Text(literal->route), Text(fast->route));
    EXPECT_LT(fast->frame, literal->frame);
}

TEST_F(RouteSearchTest, PastSixHundredEventsTheSearchLogsItsProgressAndItsRoute) {
    Chain(320);  // 636 events
    for (bool literal : kBoth) {
        SCOPED_TRACE(literal ? "literal" : "fast");
        LogCapture log;
        std::optional<PathResult> route = Route(points.front(), points.back(), literal);
        ASSERT_TRUE(route);
        std::vector<std::string> lines = log.Lines();
        // After dequeued step k the count is 2k + 1: first above 600 at k = 300.
        ASSERT_GE(lines.size(), 6u);
        // Only the beginning is compared, because the time that follows differs from run to run.
        EXPECT_TRUE(lines[0].starts_with("Process Time: ")) << lines[0];
        EXPECT_EQ(lines[1], "For Count: 601");
        EXPECT_EQ(lines[2], "--------");
        // Three lines for each dequeued step from 300 to 318 make 19 * 3 = 57, and the route adds
        // three more, 60 in all.
        EXPECT_EQ(lines.size(), 3u * (318 - 300 + 1) + 3u);
        EXPECT_EQ(lines[lines.size() - 3], "Path 1: " + route->ToText());
        EXPECT_EQ(lines[lines.size() - 2], fmt::format("Score 1: {}", route->GetScore()));
        EXPECT_EQ(lines.back(), "--------");
    }
}

TEST_F(RouteSearchTest, ASearchStopsQuietlyWithItsGraph) {
    struct Case {
        const char* name;
        // The action receives the test as a parameter, so the table needs no captures and acts on
        // the graph current at the time of the call.
        std::function<void(RouteSearchTest&)> act;
    };
    const Case cases[] = {
        {"graph destroyed", [](RouteSearchTest& t) { t.scene.Destroy(t.graphObject.Get()); }},
        {"graph object deactivated", [](RouteSearchTest& t) { t.graphObject->SetActive(false); }},
        {"graph disabled", [](RouteSearchTest& t) { t.graph->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        for (bool literal : kBoth) {
            SCOPED_TRACE(std::string(c.name) + (literal ? " (literal)" : ""));
            FreshGraph();
            // By the count of 2n - 4 this chain takes 396 events, or nine waits, so the search is
            // still under way after two frames.
            Chain(200);
            auto answer = Request(points.front(), points.back(), literal);
            Frames(2);
            ASSERT_FALSE(answer->arrived);
            c.act(*this);
            // Thirty frames exceed what was left of the chain's search, so a search that had
            // merely been delayed would have answered by now.
            Frames(30);
            EXPECT_FALSE(answer->arrived);
            // The routine must be gone and not just idle, or it would stay in the scene after its
            // graph has stopped.
            EXPECT_EQ(scene.routines().Count(), 0u);
        }
    }
}

TEST_F(RouteSearchTest, AnEndPointDestroyedMidSearchGivesNoRoute) {
    Chain(200);
    for (bool literal : kBoth) {
        SCOPED_TRACE(literal ? "literal" : "fast");
        PathNode* end = AddPoint("Late", {0, 5});
        // The end hangs off P150, far beyond the roughly eighty events spent before it is
        // destroyed, so the search cannot have found it yet.
        points[150]->GetListNeighborNode().emplace_back(end);
        LogCapture log;
        auto answer = Request(points.front(), end, literal);
        Frames(1);
        scene.Destroy(&end->object());
        Frames(30);
        // Unlike a search whose graph has stopped, this one runs on to its end and delivers an
        // answer without a route.
        ASSERT_TRUE(answer->arrived);
        EXPECT_FALSE(answer->route);
        // The line still names the end point although its object has already been destroyed.
        EXPECT_TRUE(log.Contains("Path Not Found from P0 to Late"));
        // The destroyed point is taken off the fixture's list, so the chain's last point is at the
        // back again for the second pass.
        points.pop_back();
    }
}

}  // namespace
}  // namespace paw::game::test
