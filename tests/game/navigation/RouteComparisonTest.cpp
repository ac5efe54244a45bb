// The fast route search against the literal one on many seeded random graphs — self loops,
// duplicate and one-way edges, one-way points, unreachable ends, cycles and equal scores — and
// both against an independent oracle: the first route of the fewest steps in neighbour order.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "game/navigation/RouteSearch.h"
#include "reference/navigation/LiteralRouteSearch.h"
#include "support/WalkwayFixture.h"

namespace paw::game::test {
namespace {

// Runs the fast and the literal route search on the same seeded graphs and requires equal routes,
// scores and log lines. RandomGraph builds the graph, and Oracle then works out the expected route
// on its own by plain enumeration. The comparison is made at three levels: the search objects run
// to their end, requests answered over frames, and the computation of the cached route tables. For
// the tables the caches must be emptied between the two runs, which TakeCaches does while reading
// them.
class RouteComparisonTest : public WalkwayFixture {
public:
    /// A graph of 1 to 10 points on a small grid (equal distances are common), 0 to 3 neighbours
    /// each drawn with repetition (self loops and duplicates included), a fifth of them one-way.
    void RandomGraph(uint32_t seed) {
        // The standard fixes the sequence of this generator, and taking a remainder avoids the
        // library's own distributions, so a seed named in a failure gives the same draws on any
        // platform.
        std::mt19937 rng(seed);
        auto below = [&rng](uint32_t n) { return static_cast<int>(rng() % n); };
        FreshGraph();
        int n = 1 + below(10);
        // Zero is listed three times, so about half of the points have no bonus and equal scores
        // stay frequent.
        const float bonuses[] = {0.0f, 0.0f, 0.0f, 1.0f, -2.0f, 0.5f};
        for (int i = 0; i < n; ++i) {
            // The two coordinates stand in a braced list, which is evaluated from left to right,
            // so the order of the draws is fixed.
            PathNode* p = AddPoint(fmt::format("N{}", i), {static_cast<float>(below(3)), static_cast<float>(below(3))});
            p->SetBonusScore(bonuses[below(6)]);
            p->SetOneWay(below(5) == 0);
        }
        // Neighbours are drawn in a second pass, because a point may lead to one created after it.
        for (PathNode* p : points) {
            int degree = below(4);
            for (int k = 0; k < degree; ++k)
                p->GetListNeighborNode().emplace_back(points[below(static_cast<uint32_t>(n))]);
        }
        Build();
    }

    /// The first route with the fewest steps, by depth-first enumeration in neighbour order of the
    /// simple routes of exactly that length; "none" when `to` cannot be reached.
    std::string Oracle(PathNode* from, PathNode* to) const {
        // The length counts edges, and a route without repeated points has at most one edge fewer
        // than there are points, so this bound misses none. Trying short lengths first makes the
        // first hit the shortest route.
        for (size_t length = 1; length <= points.size(); ++length) {
            std::vector<PathNode*> route{from};
            if (FirstOfLength(route, to, length)) {
                std::string out;
                for (PathNode* p : route) out += (out.empty() ? "" : " ") + p->object().name();
                return out;
            }
        }
        return "none";
    }

    static void ExpectSameSteps(const std::optional<PathResult>& a, const std::optional<PathResult>& b) {
        // The assertions end just this helper, not the calling test. The checks on presence and
        // count come first because the loop indexes both lists.
        ASSERT_EQ(a.has_value(), b.has_value());
        if (!a) return;
        ASSERT_EQ(a->Count(), b->Count());
        for (size_t i = 0; i < a->Count(); ++i) {
            EXPECT_EQ(a->_ListPath[i]->_MainNode.Get(), b->_ListPath[i]->_MainNode.Get());
            EXPECT_EQ(a->_ListPath[i]->_StartNode.Get(), b->_ListPath[i]->_StartNode.Get());
            // Scores are compared exactly and without tolerance, since both searches are meant to
            // reach the same float.
            EXPECT_EQ(a->_ListPath[i]->_Score, b->_ListPath[i]->_Score);
        }
    }

    /// Every point's cache as (start, destination) → indices; the caches are emptied.
    std::map<std::pair<int, int>, std::vector<int>> TakeCaches() {
        std::map<std::pair<int, int>, std::vector<int>> out;
        for (PathNode* p : points) {
            for (const MappingPath& m : p->ListMappingPath()) {
                auto key = std::make_pair(p->Index(), m._Destination->Index());
                EXPECT_FALSE(out.count(key)) << "one entry per destination";
                out[key] = m._ListNodeIndex;
            }
            // Passing an empty list clears the point's cache, so the next computation cannot
            // profit from results of the one before.
            p->AddMapFromData({}, *graph);
        }
        return out;
    }

private:
    static bool FirstOfLength(std::vector<PathNode*>& route, PathNode* to, size_t length) {
        // A route of `length` edges holds `length` + 1 points: with length 2 the test is made at
        // three points.
        if (route.size() == length + 1) return route.back() == to;
        for (const Ref<PathNode>& ref : route.back()->GetListNeighborNode()) {
            PathNode* next = ref.Get();
            // Points already on the route are skipped, which rules out self loops and cycles and
            // makes the recursion end.
            if (std::find(route.begin(), route.end(), next) != route.end()) continue;
            // The destination may only be the last point. With length 2 and just the start on the
            // route it is passed over, and with two points on the route it is allowed.
            if (next == to && route.size() != length) continue;
            route.push_back(next);
            if (FirstOfLength(route, to, length)) return true;
            // The point is taken off again only after a failure; on success the route stays filled
            // for Oracle to read.
            route.pop_back();
        }
        return false;
    }
};

TEST_F(RouteComparisonTest, FastAndLiteralSearchesFindTheSameRouteOnRandomGraphs) {
    int routes = 0, unreachable = 0, longerThanTwo = 0;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        RandomGraph(seed);
        for (PathNode* from : points)
            for (PathNode* to : points) {
                if (from == to) continue;  // the request answers that before searching
                SCOPED_TRACE(fmt::format("seed {}: {} to {}", seed, from->object().name(), to->object().name()));
                LogCapture log;
                reference::LiteralRouteSearch literal(from, to, false);
                literal.RunToEnd();
                std::optional<PathResult> expected = literal.TakeResult();
                // Taking the lines also removes them, so the count made after the fast search
                // covers that search alone.
                size_t literalLines = log.TakeNew().size();
                RouteSearch fast(graph, from, to, false);
                fast.RunToEnd();
                std::optional<PathResult> actual = fast.TakeResult();
                EXPECT_EQ(log.TakeNew().size(), literalLines) << "the same \"Path Not Found\" line, or none";
                // The fast search may save work but must not count more events than the literal
                // one on any pair.
                EXPECT_LE(fast.Events(), literal.Events());

                ExpectSameSteps(actual, expected);
                // Agreement alone could hide an error shared by both searches, so the route is
                // also compared with the independent enumeration.
                EXPECT_EQ(Text(actual), Oracle(from, to));
                if (!actual) {
                    ++unreachable;
                    continue;
                }
                ++routes;
                longerThanTwo += actual->Count() > 2;
                // Never back through the start ring, never a point twice.
                const auto& ring = from->GetListNeighborNode();
                // The check starts at index 2, because index 0 is the start and index 1 is by
                // nature one of its neighbours.
                for (size_t i = 2; i < actual->Count(); ++i)
                    for (const auto& r : ring) EXPECT_NE(actual->NodeAt(i), r.Get());
                for (size_t i = 0; i < actual->Count(); ++i)
                    for (size_t j = i + 1; j < actual->Count(); ++j) EXPECT_NE(actual->NodeAt(i), actual->NodeAt(j));
            }
    }
    // The seeds cover what the comparison is about.
    EXPECT_GT(routes, 2000);
    // Without these minimums the test could pass on graphs that hardly ever lack a route or need
    // more than one edge.
    EXPECT_GT(unreachable, 2000);
    EXPECT_GT(longerThanTwo, 500);
}

TEST_F(RouteComparisonTest, RequestsAnswerAlikeThroughTheirRoutines) {
    for (uint32_t seed = 1000; seed < 1040; ++seed) {
        RandomGraph(seed);
        // The requests for all pairs are made before the first frame, so many searches of both
        // kinds run side by side on one graph.
        std::vector<std::pair<std::shared_ptr<Answer>, std::shared_ptr<Answer>>> answers;
        for (PathNode* from : points)
            for (PathNode* to : points) answers.emplace_back(Request(from, to, false), Request(from, to, true));
        for (int i = 0; i < 200; ++i) Frames(1);
        for (auto& [fast, literal] : answers) {
            SCOPED_TRACE(fmt::format("seed {}", seed));
            // Arrival is required first, since an answer still pending has neither a route nor a
            // frame to compare.
            ASSERT_TRUE(fast->arrived && literal->arrived);
            ExpectSameSteps(fast->route, literal->route);
            // Both requests of a pair were made in the same frame, so their arrival frames can be
            // compared directly.
            EXPECT_LE(fast->frame, literal->frame);
        }
    }
}

TEST_F(RouteComparisonTest, FastAndLiteralTableComputationsCacheTheSameRoutes) {
    int cached = 0;
    for (uint32_t seed = 2000; seed < 2060; ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        RandomGraph(seed);
        std::map<std::pair<int, int>, std::vector<int>> caches[2];
        std::vector<std::string> lines[2];
        // The flag also serves as the array index: the fast results go into slot 0 and the literal
        // ones into slot 1.
        for (bool literal : {false, true}) {
            LogCapture log;
            graph->StartRoutine(literal ? reference::DoMappingLiteral(*graph) : graph->DoMapping());
            // The loop ends as soon as no routine is left, and the limit turns a computation that
            // does not finish into a failure on the next line.
            for (int i = 0; i < 500 && scene.routines().Count() > 0; ++i) Frames(1);
            ASSERT_EQ(scene.routines().Count(), 0u);
            caches[literal] = TakeCaches();
            lines[literal] = log.Lines();
            // The lines are sorted because the comparison is about which pairs are logged, not
            // about their order.
            std::sort(lines[literal].begin(), lines[literal].end());
        }
        EXPECT_EQ(caches[0], caches[1]);
        EXPECT_EQ(lines[0], lines[1]) << "the same unreachable pairs are logged";
        cached += static_cast<int>(caches[1].size());
        for (const auto& [key, indices] : caches[1]) {
            // The key holds start and destination, so this states that a one-way point is not
            // cached as a destination.
            EXPECT_FALSE(points[static_cast<size_t>(key.second)]->OneWay());
            // A cached list includes both ends: it opens with the start's index and closes with
            // the destination's.
            EXPECT_EQ(indices.front(), key.first);
            EXPECT_EQ(indices.back(), key.second);
        }
    }
    EXPECT_GT(cached, 300);
}

}  // namespace
}  // namespace paw::game::test
