// PathNode: the point's route cache — writing it out, loading it, filling it and looking it up.
#include "game/navigation/PathNode.h"

#include "engine/core/SceneObject.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNodeProcess.h"
#include "game/shop/PointRoadController.h"

namespace paw::game {

// Keeps the routes that start at this point as lists of point indices, which a graph turns back
// into routes. The indices must therefore be assigned before a route is cached. Routes arrive in
// bulk through AddMapFromData, which replaces the cache, or singly through the adding methods,
// which skip a destination already present. Lookups return the first entry that matches.
void PathNode::OnCreate() {
    // A controller that is already set wins over the one on the same object.
    if (!_PointRoad) _PointRoad = GetComponent<PointRoadController>();
}

PathDataList PathNode::CreatePath() const {
    PathDataList out;
    out.FromIndex = _Index;
    for (const MappingPath& m : _ListMappingPath) {
        PathData data;
        const PathNode* destination = m._Destination.Get();
        // A destroyed destination can no longer give its index, so the route's last index stands
        // in, as a route ends at its destination: 4, 7, 9 gives 9. An empty route gives 0.
        data.ToIndex = destination ? destination->Index() : (m._ListNodeIndex.empty() ? 0 : m._ListNodeIndex.back());
        data.ListNodeIndex.assign(m._ListNodeIndex.begin(), m._ListNodeIndex.end());
        out.ListPathData.push_back(std::move(data));
    }
    return out;
}

void PathNode::AddMapFromData(const PathDataList& data, const PathFindingSystem& system) {
    // Clearing comes first, so an empty list in the table also empties the cache.
    _ListMappingPath.clear();
    for (const PathData& entry : data.ListPathData) {
        PathNode* destination = system.NodeAt(entry.ToIndex);
        if (!destination) continue;
        _ListMappingPath.push_back(
            MappingPath{destination, std::vector<int>(entry.ListNodeIndex.begin(), entry.ListNodeIndex.end())});
    }
}

void PathNode::AddMappingPath(PathNode* destination, std::optional<PathResult> path) {
    if (CanRunRoutines()) {
        StartRoutine(AddMappingPathSequence(destination, std::move(path)));
        return;
    }
    // A point on an inactive object cannot run routines; the route is still worth keeping.
    if (!path || !destination) return;
    std::vector<int> indices;
    for (const auto& step : path->_ListPath) {
        const PathNode* node = step->_MainNode.Get();
        // One destroyed point discards the whole route, because the remaining indices would
        // describe a route with a gap.
        if (!node) return;
        indices.push_back(node->Index());
    }
    AddMappingPathIndices(destination, std::move(indices));
}

Routine PathNode::AddMappingPathSequence(PathNode* destination, std::optional<PathResult> path) {
    return AddMappingPathSequenceRoutine(this, destination, std::move(path));
}

Routine PathNode::AddMappingPathSequenceRoutine(Ref<PathNode> self, Ref<PathNode> destination,
                                                std::optional<PathResult> path) {
    if (!path || !self || !destination) co_return;
    // Goes by position because the cache may grow or be replaced during a wait, which would
    // invalidate an iterator.
    for (size_t i = 0; self && i < self->_ListMappingPath.size(); ++i) {
        if ((i + 1) % 10 == 0) {
            co_await NextFrame{};
            if (!self || i >= self->_ListMappingPath.size()) break;
        }
        if (self->_ListMappingPath[i]._Destination == destination) co_return;
    }
    // The scan may have waited or broken off, so both points are tested again before the route is
    // stored.
    if (!self || !destination) co_return;
    std::vector<int> indices;
    for (const auto& step : path->_ListPath) {
        const PathNode* node = step->_MainNode.Get();
        if (!node) co_return;
        indices.push_back(node->Index());
    }
    // Nothing waits between the scan's end and this append, so no other routine can have cached
    // the destination meanwhile.
    self->_ListMappingPath.push_back(MappingPath{destination, std::move(indices)});
}

Routine PathNode::GetPath(PathNode* destination, PathFindingSystem* system, PathCallback callback) {
    return GetPathRoutine(this, destination, system, std::move(callback));
}

// The callback gets none when the scan finds nothing, and also when this point is destroyed during
// a wait.
Routine PathNode::GetPathRoutine(Ref<PathNode> self, Ref<PathNode> destination, Ref<PathFindingSystem> system,
                                 PathCallback callback) {
    for (size_t i = 0; self && i < self->_ListMappingPath.size(); ++i) {
        if ((i + 1) % 10 == 0) {
            co_await NextFrame{};
            if (!self || i >= self->_ListMappingPath.size()) break;
        }
        // The reference is taken after the wait and used before the next one, so no change to the
        // cache can come between.
        const MappingPath& entry = self->_ListMappingPath[i];
        // A null destination must not match an entry whose own destination has been destroyed.
        if (destination && entry._Destination == destination) {
            std::optional<PathResult> route;
            if (system) route = entry.GetPath(*system);
            if (callback) callback(std::move(route));
            co_return;
        }
    }
    if (callback) callback(std::nullopt);
}

// The pointer leads into the cache's vector, so it holds only until the cache is next changed. A
// null argument is turned away first, as it would equal the destination of an entry whose point is
// gone.
const MappingPath* PathNode::FindMappingPath(const PathNode* destination) const {
    if (!destination) return nullptr;
    for (const MappingPath& m : _ListMappingPath)
        if (m._Destination.Get() == destination) return &m;
    return nullptr;
}

bool PathNode::AddMappingPathIndices(PathNode* destination, std::vector<int> indices) {
    if (!destination || FindMappingPath(destination)) return false;
    _ListMappingPath.push_back(MappingPath{destination, std::move(indices)});
    return true;
}

}  // namespace paw::game
