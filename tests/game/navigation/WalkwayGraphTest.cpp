// Building a walkway graph from its children, and the route table it computes for itself: which
// routes it caches, how requests use the cache, and what still goes to the live search.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "support/WalkwayFixture.h"

namespace paw::game::test {
namespace {

// Covers how a graph collects its points, computes its route cache and answers requests from it.
// Build must come before Map, since the routes are stored as point indices. Map fills the caches
// through either the graph's own DoMapping or the literal reference routine, and the same
// expectations are applied to both. Requests then go to the cache first and to the live search
// when it holds no route. Several tests count frames, because building and cache scanning are
// routines that pause at fixed steps.
class WalkwayGraphTest : public WalkwayFixture {
public:
    /// Runs the table computation (fast or literal) on the built graph until its routines end.
    void Map(bool literal) {
        // Both variants run as routines of the graph, so one loop can wait for either. The limit
        // of 2000 frames turns a routine that never ends into a failed assertion instead of a
        // hang.
        graph->StartRoutine(literal ? reference::DoMappingLiteral(*graph) : graph->DoMapping());
        for (int i = 0; i < 2000 && scene.routines().Count() > 0; ++i) Frames(1);
        ASSERT_EQ(scene.routines().Count(), 0u);
    }
};

// The graph object has 25 children: A, the decoration, B and P0 to P21. Waits fall before the 10th
// and 20th child. Children 0 to 8 give 8 points, since one is the decoration, the next ten give
// 18, and the last six give 24.
TEST_F(WalkwayGraphTest, PointsAreIndexedInChildOrderSkippingOtherChildrenTenAFrame) {
    AddPoint("A", {});
    scene.CreateObject("Decoration", graphObject.Get());
    AddPoint("B", {});
    AddPoint("Nested", {}, &points[0]->object());  // a grandchild is not a point of this graph
    for (int i = 0; i < 22; ++i) AddPoint(fmt::format("P{}", i), {});

    // StartRoutine runs the routine at once up to its first wait, so points are already listed
    // before any frame has passed.
    RoutineHandle h = graph->StartRoutine(graph->AddChildNode());
    EXPECT_EQ(graph->ListNode().size(), 8u) << "children 0 to 8 before the wait at the 10th";
    Frames(1);
    EXPECT_EQ(graph->ListNode().size(), 18u);
    Frames(1);
    EXPECT_FALSE(h.Running()) << "25 children: built over three frames";
    ASSERT_EQ(graph->ListNode().size(), 24u);
    EXPECT_EQ(Point("A")->Index(), 0);
    EXPECT_EQ(Point("B")->Index(), 1) << "the decoration takes no index";
    EXPECT_EQ(Point("P0")->Index(), 2);
    EXPECT_EQ(graph->NodeAt(23), Point("P21"));
    EXPECT_EQ(graph->NodeAt(24), nullptr);
    EXPECT_EQ(Point("A")->PointRoad(), Point("A")->GetComponent<PointRoadController>())
        << "the payload is found on the point's object";
}

TEST_F(WalkwayGraphTest, TheComputedTableSkipsOneWayDestinationsAndMatchesTheLiveSearch) {
    AddPoints("A B C D W X");
    Link("A>B A>C B>D C>D D>A D>W W>A X>A");
    Point("W")->SetOneWay(true);
    Build();
    for (bool literal : {false, true}) {
        SCOPED_TRACE(literal ? "literal" : "fast");
        // Caching keeps the first route for a destination, so routes left by the fast pass would
        // otherwise stand in for those of the literal pass.
        for (PathNode* p : points) p->AddMapFromData({}, *graph);
        LogCapture log;
        Map(literal);
        // Copied before the checks call FindPathNow, so that nothing logged by those searches can
        // get into the list.
        std::vector<std::string> mappingLines = log.Lines();
        for (PathNode* from : points) {
            for (PathNode* to : points) {
                SCOPED_TRACE(from->object().name() + " to " + to->object().name());
                if (from == to || to->OneWay())
                    EXPECT_EQ(Cached(from, to), "none");
                else
                    EXPECT_EQ(Cached(from, to), Text(graph->FindPathNow(from, to)));
            }
        }
        // A reaches D through B or through C, and with the points at 0, 1, 2 and 3 both ways are
        // three units long. The expected route takes B, which was linked first.
        EXPECT_EQ(Cached(Point("A"), Point("D")), "A B D");
        EXPECT_EQ(Cached(Point("W"), Point("D")), "W A B D") << "routes from a one-way point are kept";
        // Nothing leads to X: every other start point logs it once.
        std::sort(mappingLines.begin(), mappingLines.end());
        EXPECT_EQ(mappingLines, (std::vector<std::string>{"Path Not Found from A to X", "Path Not Found from B to X",
                                                          "Path Not Found from C to X", "Path Not Found from D to X",
                                                          "Path Not Found from W to X"}));
    }
}

TEST_F(WalkwayGraphTest, WithPreviousMappingRequestsUseTheCacheAndFallBackToTheSearch) {
    AddPoints("A B C W F0 F1 F2 F3 F4 F5 F6 F7 F8 F9");
    Link("A>B B>C C>A B>W W>C");
    // The ten extra start points keep the table computation going after Build returns, with F9
    // last in line. This leaves a moment in which a request comes before its cache entry.
    for (int i = 0; i < 10; ++i) Link(fmt::format("F{}>A", i));
    Point("W")->SetOneWay(true);
    graph->SetPreviousMapping(true);
    Build();
    ASSERT_GT(scene.routines().Count(), 0u) << "the table is still being computed";
    ASSERT_EQ(Cached(Point("F9"), Point("C")), "none");
    std::optional<PathResult> early = Route(Point("F9"), Point("C"));
    EXPECT_EQ(Text(early), "F9 A B C") << "asked before the table has it: searched";
    ASSERT_TRUE(early);
    EXPECT_GT(early->GetScore(), 0.0f);
    for (int i = 0; i < 50 && scene.routines().Count() > 0; ++i) Frames(1);
    EXPECT_EQ(Cached(Point("F9"), Point("C")), "F9 A B C");

    for (bool literal : {false, true}) {
        SCOPED_TRACE(literal ? "literal" : "fast");
        std::optional<PathResult> cached = Route(Point("F9"), Point("C"), literal);
        EXPECT_EQ(Text(cached), "F9 A B C");
        ASSERT_TRUE(cached);
        // Four steps at -1 each make -4.
        EXPECT_FLOAT_EQ(cached->GetScore(), -4.0f) << "a cached route has bare steps";
        std::optional<PathResult> toOneWay = Route(Point("A"), Point("W"), literal);
        EXPECT_EQ(Text(toOneWay), "A B W") << "a one-way point is not cached but still found";
        ASSERT_TRUE(toOneWay);
        EXPECT_GT(toOneWay->GetScore(), 0.0f);
        EXPECT_EQ(Route("B", "B", literal), "B");
    }
}

// The points have no links, so the answers can only come from the entries added by hand. D8 is the
// ninth entry and is found without a wait, D9 is the tenth and costs one frame, and D11 still
// costs one.
TEST_F(WalkwayGraphTest, TheCacheScanWaitsAFrameBeforeEveryTenthEntry) {
    AddPoints("S");
    for (int i = 0; i < 12; ++i) AddPoint(fmt::format("D{}", i), {});
    for (int i = 0; i < 12; ++i) points[0]->AddMappingPathIndices(points[i + 1], {0, i + 1});
    Build();
    struct Case {
        int destination;
        int frames;
    };
    for (Case c : {Case{8, 0}, Case{9, 1}, Case{11, 1}}) {
        SCOPED_TRACE(c.destination);
        auto answer = std::make_shared<Answer>();
        uint64_t asked = Time::frameCount;
        graph->StartRoutine(points[0]->GetPath(points[c.destination + 1], graph, [answer](std::optional<PathResult> r) {
            answer->arrived = true;
            answer->route = std::move(r);
            answer->frame = Time::frameCount;
        }));
        // Two frames are more than the longest expected wait, and the answer records its own
        // frame, so running on does not change the measured count.
        Frames(2);
        ASSERT_TRUE(answer->arrived);
        EXPECT_EQ(answer->frame - asked, static_cast<uint64_t>(c.frames));
        EXPECT_EQ(Text(answer->route), fmt::format("S D{}", c.destination));
    }
}

TEST_F(WalkwayGraphTest, CachingARouteKeepsTheFirstOneForADestination) {
    AddPoints("A B C");
    Link("A>B B>C A>C");
    Build();
    PathNode* a = Point("A");
    PathNode* c = Point("C");
    a->AddMappingPath(c, std::nullopt);
    EXPECT_TRUE(a->ListMappingPath().empty()) << "no route caches nothing";
    PathResult longer = *graph->FindPathNow(a, Point("B"));
    // Extends the route A B by hand to A B C, although A also links straight to C. The two routes
    // offered for C can then be told apart by their indices.
    longer.AddNode(PathNodeProcess::Make(c, Point("B"), longer));
    a->AddMappingPath(c, longer);
    a->AddMappingPath(c, graph->FindPathNow(a, c));
    ASSERT_EQ(a->ListMappingPath().size(), 1u) << "the first route for a destination stays";
    EXPECT_EQ(a->ListMappingPath()[0]._ListNodeIndex, (std::vector<int>{0, 1, 2}));

    PathNode* b = Point("B");
    // No frame is run after the call, so the check sees only what AddMappingPath stored before
    // returning.
    b->object().SetActive(false);
    b->AddMappingPath(c, graph->FindPathNow(b, c));
    EXPECT_EQ(Cached(b, c), "B C") << "a point that cannot run routines caches at once";
}

}  // namespace
}  // namespace paw::game::test
