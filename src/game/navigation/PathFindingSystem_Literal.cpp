// PathFindingSystem: the route request and the table computation exactly as first designed, kept
// as the reference the fast versions are checked against.
#include "game/navigation/LiteralRouteSearch.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/RouteSearchSupport.h"

namespace paw::game {

// Answers a route request and fills the route caches with LiteralRouteSearch, one search per pair
// of points. A request scans the start point's cache through its waiting GetPath, then handles the
// same-point case, then searches within the frame budget. The table computation starts a
// MapNodeToNode routine for each pair, and that routine hands its route to the start point's
// cache.
Routine PathFindingSystem::DoFindPathLiteral(PathNode* Start, PathNode* End, PathCallback callback) {
    return DoFindPathLiteralRoutine(this, Start, End, std::move(callback));
}

Routine PathFindingSystem::DoFindPathLiteralRoutine(Ref<PathFindingSystem> self, Ref<PathNode> start, Ref<PathNode> end,
                                                    PathCallback callback) {
    if (!self) co_return;
    if (self->_PreviousMapping && start) {
        std::optional<PathResult> cached;
        // The callback writes into a local of this routine, which stays alive while the routine is
        // suspended here. An empty result means no entry, or one that gave no route, and the
        // search below takes over.
        co_await start->GetPath(end.Get(), self.Get(),
                                [&cached](std::optional<PathResult> r) { cached = std::move(r); });
        if (!self) co_return;
        if (cached) {
            if (callback) callback(std::move(cached));
            co_return;
        }
    }
    // The start is tested first so that two null points do not count as a request from a point to
    // itself.
    if (start && start == end) {
        if (callback) callback(BuildRoute({start.Get()}));
        co_return;
    }
    LiteralRouteSearch search(start.Get(), end.Get(), true);
    int counter = 0;
    while (search.Advance()) {
        if (++counter >= kSearchBudget) {
            counter = 0;
            co_await NextFrame{};
            if (!self) co_return;
        }
    }
    if (callback) callback(search.TakeResult());
}

Routine PathFindingSystem::DoMappingLiteral() { return DoMappingLiteralRoutine(this); }

Routine PathFindingSystem::DoMappingLiteralRoutine(Ref<PathFindingSystem> self) {
    for (size_t i = 0; self && i < self->_ListNode.size(); ++i) {
        if ((i + 1) % 10 == 0) {
            co_await NextFrame{};
            if (!self || i >= self->_ListNode.size()) break;
        }
        for (size_t e = 0; self && e < self->_ListNode.size(); ++e) {
            // Waiting before every tenth destination spreads the starting of routines over frames;
            // either index may be out of range afterwards, so both are tested.
            if ((e + 1) % 10 == 0) {
                co_await NextFrame{};
                if (!self || e >= self->_ListNode.size() || i >= self->_ListNode.size()) co_return;
            }
            PathNode* destination = self->_ListNode[e].Get();
            if (!destination || destination->OneWay()) continue;
            // The routines started here run side by side, each with its own budget. The pair of a
            // point with itself is started too and ends at once in MapNodeToNodeRoutine.
            self->StartRoutine(self->MapNodeToNode(self->_ListNode[i].Get(), destination));
        }
    }
}

Routine PathFindingSystem::MapNodeToNode(PathNode* Start, PathNode* End) {
    return MapNodeToNodeRoutine(this, Start, End);
}

Routine PathFindingSystem::MapNodeToNodeRoutine(Ref<PathFindingSystem> self, Ref<PathNode> start, Ref<PathNode> end) {
    // Keeps a point from caching a route to itself.
    if (!self || !start || start == end) co_return;
    LiteralRouteSearch search(start.Get(), end.Get(), false);
    int counter = 0;
    while (search.Advance()) {
        int budget = search.InStartRing() ? kMappingRingBudget : kMappingBudget;
        if (++counter >= budget) {
            counter = 0;
            co_await NextFrame{};
            if (!self) co_return;
        }
    }
    std::optional<PathResult> route = search.TakeResult();
    // The start point may have been destroyed during the search, so it is tested again. A pair
    // without a route leaves the cache as it was.
    if (route && start) co_await start->AddMappingPathSequence(end.Get(), std::move(route));
}

}  // namespace paw::game
