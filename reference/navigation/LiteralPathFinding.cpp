// LiteralPathFinding: the route request and the table computation on the literal search.
#include "reference/navigation/LiteralPathFinding.h"

#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/RouteSearchSupport.h"
#include "reference/navigation/LiteralRouteSearch.h"

namespace paw::reference {

using game::PathCallback;
using game::PathFindingSystem;
using game::PathNode;
using game::PathResult;

namespace {

// The routines hold their graph and points by Ref, so a graph destroyed mid-search ends them.
Routine DoFindPathLiteralRoutine(Ref<PathFindingSystem> self, Ref<PathNode> start, Ref<PathNode> end,
                                 PathCallback callback) {
    if (!self) co_return;
    if (self->PreviousMapping() && start) {
        std::optional<PathResult> cached;
        // The callback fills a local of this routine, which stays alive because the routine waits
        // here. The graph may be destroyed during the wait, hence the new test of self. An empty
        // answer falls through to the search.
        co_await start->GetPath(end.Get(), self.Get(),
                                [&cached](std::optional<PathResult> r) { cached = std::move(r); });
        if (!self) co_return;
        if (cached) {
            if (callback) callback(std::move(cached));
            co_return;
        }
    }
    // Without the test of start, two null points would count as equal and go into a route. A point
    // asked for a route to itself gets a route of that one point.
    if (start && start == end) {
        if (callback) callback(game::BuildRoute({start.Get()}));
        co_return;
    }
    LiteralRouteSearch search(start.Get(), end.Get(), true);
    int counter = 0;
    while (search.Advance()) {
        // Counts events and gives up the frame when the budget is reached: with 40, a search of
        // 100 events waits twice, after the 40th and the 80th.
        if (++counter >= PathFindingSystem::kSearchBudget) {
            counter = 0;
            co_await NextFrame{};
            if (!self) co_return;
        }
    }
    // A search that found nothing still calls back, with an empty result.
    if (callback) callback(search.TakeResult());
}

Routine MapNodeToNodeRoutine(Ref<PathFindingSystem> self, Ref<PathNode> start, Ref<PathNode> end) {
    if (!self || !start || start == end) co_return;
    LiteralRouteSearch search(start.Get(), end.Get(), false);
    int counter = 0;
    while (search.Advance()) {
        // The budget is chosen anew at each event, but the count carries over: 59 events in the
        // start ring are followed by 542 outside it before the wait at 601.
        int budget = search.InStartRing() ? PathFindingSystem::kMappingRingBudget : PathFindingSystem::kMappingBudget;
        if (++counter >= budget) {
            counter = 0;
            co_await NextFrame{};
            if (!self) co_return;
        }
    }
    std::optional<PathResult> route = search.TakeResult();
    if (route && start) co_await start->AddMappingPathSequence(end.Get(), std::move(route));
}

Routine DoMappingLiteralRoutine(Ref<PathFindingSystem> self) {
    for (size_t i = 0; self && i < self->ListNode().size(); ++i) {
        // Waits a frame before every tenth start: with 25 points, at i = 9 and i = 19. The list
        // may have changed meanwhile, so its size is tested again.
        if ((i + 1) % 10 == 0) {
            co_await NextFrame{};
            if (!self || i >= self->ListNode().size()) break;
        }
        for (size_t e = 0; self && e < self->ListNode().size(); ++e) {
            if ((e + 1) % 10 == 0) {
                co_await NextFrame{};
                // Both indices are used below, so both are tested again after the wait.
                if (!self || e >= self->ListNode().size() || i >= self->ListNode().size()) co_return;
            }
            PathNode* destination = self->ListNode()[e].Get();
            // One-way points get no routes leading to them but still serve as starts.
            if (!destination || destination->OneWay()) continue;
            // Started, not awaited: this routine can end while searches are still running, so its
            // end does not mean that the table is complete.
            self->StartRoutine(MapNodeToNode(*self, self->ListNode()[i].Get(), destination));
        }
    }
}

}  // namespace

RoutineHandle CommandPathFindingLiteral(PathFindingSystem& graph, PathNode* Start, PathNode* End,
                                        PathCallback callback) {
    return graph.StartRoutine(DoFindPathLiteral(graph, Start, End, std::move(callback)));
}

Routine DoFindPathLiteral(PathFindingSystem& graph, PathNode* Start, PathNode* End, PathCallback callback) {
    // The routine takes Refs made from these pointers, not the reference itself, so it can notice
    // a graph destroyed between frames.
    return DoFindPathLiteralRoutine(&graph, Start, End, std::move(callback));
}

Routine DoMappingLiteral(PathFindingSystem& graph) { return DoMappingLiteralRoutine(&graph); }

Routine MapNodeToNode(PathFindingSystem& graph, PathNode* Start, PathNode* End) {
    return MapNodeToNodeRoutine(&graph, Start, End);
}

}  // namespace paw::reference
