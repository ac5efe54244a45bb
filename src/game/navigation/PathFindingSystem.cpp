// PathFindingSystem: building the graph, loading its route table and answering route requests.
#include "game/navigation/PathFindingSystem.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/RouteSearch.h"
#include "game/navigation/RouteSearchSupport.h"
#include "game/navigation/RouteTableJson.h"

namespace paw::game {

// Answers route requests over a graph whose points are numbered by their place in the point list.
// AddChildNode has to run first, because cached routes, the route table and NodeAt rely on the
// indices it hands out. Routes then come from the points' caches, filled from the table or by
// DoMapping, or else from a RouteSearch. The routines hold Ref handles and test them again after a
// frame's wait, since the graph or its points may be destroyed meanwhile.
PathNode* PathFindingSystem::NodeAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _ListNode.size()) return nullptr;
    return _ListNode[static_cast<size_t>(index)].Get();
}

Routine PathFindingSystem::AddChildNode() { return AddChildNodeRoutine(this); }

Routine PathFindingSystem::AddChildNodeRoutine(Ref<PathFindingSystem> self) {
    if (!self) co_return;
    // From here until the loop ends, NodeAt resolves only the points added so far.
    self->_ListNode = {};
    int counter = 0;
    for (size_t i = 0; self && i < self->object().childCount(); ++i) {
        // The wait comes before child 9, 19 and so on; children may have been removed during it,
        // so the bound is tested again before the child is read.
        if ((i + 1) % 10 == 0) {
            co_await NextFrame{};
            if (!self || i >= self->object().childCount()) break;
        }
        SceneObject* child = self->object().child(i);
        if (child->IsDestroying()) continue;
        // Only points take an index, so it equals the place in the list whatever else lies
        // between: children point, decoration, point get 0, none, 1.
        if (auto* node = child->GetComponent<PathNode>()) {
            self->_ListNode.emplace_back(node);
            node->SetIndex(counter++);
        }
    }
    if (!self) co_return;
    // A table is loaded even with `_PreviousMapping` off, but route requests read the caches only
    // while that flag is on.
    if (self->_MappingData) {
        self->LoadMappingData();
    } else if (self->_PreviousMapping) {
        self->StartRoutine(self->DoMapping());
    }
}

void PathFindingSystem::LoadMappingData() {
    RouteTableReadResult read = RouteTableFromJson(_MappingData->text, _ListNode.size());
    // Returning here leaves the caches untouched, so a table is applied only when it was read
    // without error.
    if (!read) {
        std::string at = read.errorPointer.empty() ? "" : read.errorPointer + ": ";
        Log::Error(
            fmt::format("{}: {}{}; {} searches its routes live", _MappingData->name, at, read.error, object().name()));
        return;
    }
    const auto& lists = read.table->AllListData;
    for (size_t k = 0; k < lists.size(); ++k)
        if (PathNode* node = _ListNode[k].Get()) node->AddMapFromData(lists[k], *this);
}

RoutineHandle PathFindingSystem::CommandPathFinding(PathNode* Start, PathNode* End, PathCallback callback) {
    return StartRoutine(DoFindPath(Start, End, std::move(callback)));
}

Routine PathFindingSystem::DoFindPath(PathNode* Start, PathNode* End, PathCallback callback) {
    return DoFindPathRoutine(this, Start, End, std::move(callback));
}

Routine PathFindingSystem::DoFindPathRoutine(Ref<PathFindingSystem> self, Ref<PathNode> start, Ref<PathNode> end,
                                             PathCallback callback) {
    if (!self) co_return;
    // Nothing waits between here and the start of the search, so the plain pointers cannot go
    // stale on the way.
    PathNode* s = start.Get();
    PathNode* e = end.Get();
    if (!s || !e) {
        LogPathNotFound(PointName(s), PointName(e));
        if (callback) callback(std::nullopt);
        co_return;
    }
    {
        // The cached route, looked up without the scan's frame waits: the answer is the same.
        if (self->_PreviousMapping)
            if (const MappingPath* cached = s->FindMappingPath(e))
                if (auto route = cached->GetPath(*self)) {
                    if (callback) callback(std::move(route));
                    co_return;
                }
        // Tested after the cache, so this one-point route is the answer only when the cache gave
        // none.
        if (s == e) {
            if (callback) callback(BuildRoute({s}));
            co_return;
        }
    }
    RouteSearch search(self.Get(), s, e, true);
    int counter = 0;
    while (search.Advance()) {
        // The fortieth event in a frame triggers the wait, so a search that ends after 39 events
        // or fewer calls back within the frame it started in.
        if (++counter >= kSearchBudget) {
            counter = 0;
            co_await NextFrame{};
            if (!self) co_return;
        }
    }
    if (callback) callback(search.TakeResult());
}

Routine PathFindingSystem::DoMapping() { return DoMappingRoutine(this); }

Routine PathFindingSystem::DoMappingRoutine(Ref<PathFindingSystem> self) {
    for (size_t i = 0; self && i < self->_ListNode.size(); ++i) {
        if ((i + 1) % 10 == 0) {
            co_await NextFrame{};
            if (!self || i >= self->_ListNode.size()) break;
        }
        PathNode* start = self->_ListNode[i].Get();
        if (!start) continue;
        // One search from the start point reaches every destination: the first-come tree holds
        // the route each point-to-point search would find.
        RouteSearch tree(self.Get(), start, nullptr, false);
        int counter = 0;
        while (tree.Advance()) {
            // The counter carries over when the search leaves the start ring: 59 events counted in
            // the ring leave 542 more before the wait at 601.
            int budget = tree.InStartRing() ? kMappingRingBudget : kMappingBudget;
            if (++counter >= budget) {
                counter = 0;
                co_await NextFrame{};
                if (!self) co_return;
            }
        }
        // The search may have waited, so the start point is fetched again by position; if it is
        // gone, its routes are dropped and the next start point follows.
        start = self->_ListNode.size() > i ? self->_ListNode[i].Get() : nullptr;
        if (!start) continue;
        for (const Ref<PathNode>& ref : self->_ListNode) {
            PathNode* destination = ref.Get();
            // One-way points are left out as destinations only; they still get a search of their
            // own as start points.
            if (!destination || destination == start || destination->OneWay()) continue;
            if (auto chain = tree.ChainTo(destination)) {
                std::vector<int> indices;
                indices.reserve(chain->size());
                for (const PathNode* node : *chain) indices.push_back(node->Index());
                // A destination that is cached already keeps its earlier route, so running the
                // computation again adds only what is absent.
                start->AddMappingPathIndices(destination, std::move(indices));
            } else {
                LogPathNotFound(PointName(start), PointName(destination));
            }
        }
    }
}

// Takes the same order as DoFindPathRoutine (cache, same point, search) but runs the search to its
// end inside the call, so a long search holds up the caller.
std::optional<PathResult> PathFindingSystem::FindPathNow(PathNode* Start, PathNode* End) const {
    if (!Start || !End) {
        LogPathNotFound(PointName(Start), PointName(End));
        return std::nullopt;
    }
    {
        if (_PreviousMapping)
            if (const MappingPath* cached = Start->FindMappingPath(End))
                if (auto route = cached->GetPath(*this)) return route;
        if (Start == End) return BuildRoute({Start});
    }
    RouteSearch search(this, Start, End, false);
    search.RunToEnd();
    return search.TakeResult();
}

// Writes the caches as they stand; called while DoMapping is still running, it yields only the
// routes found so far.
AllPathData PathFindingSystem::CreateAllPathData() const {
    AllPathData table;
    for (size_t k = 0; k < _ListNode.size(); ++k) {
        const PathNode* node = _ListNode[k].Get();
        // A point destroyed since the build keeps its place, so the positions still name points.
        table.AllListData.push_back(node ? node->CreatePath() : PathDataList{static_cast<int32_t>(k), {}});
    }
    return table;
}

}  // namespace paw::game
