// PathNode: a walkway point — its directed neighbours, bonus score, index in its graph and the
// cached routes that start at it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/navigation/MappingPath.h"
#include "game/navigation/PathData.h"
#include "game/navigation/PathResult.h"
#include "game/shop/PointRoadController.h"

namespace paw::game {

class PathFindingSystem;

class PathNode : public Behaviour {
public:
    float BonusScore() const { return _BonusScore; }
    void SetBonusScore(float score) { _BonusScore = score; }
    int Index() const { return _Index; }
    void SetIndex(int index) { _Index = index; }
    PointRoadController* PointRoad() const { return _PointRoad.Get(); }
    void SetPointRoad(PointRoadController* point) { _PointRoad = point; }
    bool OneWay() const { return _OneWay; }
    void SetOneWay(bool oneWay) { _OneWay = oneWay; }

    /// The points reachable in one step, in the order that breaks ties between routes. The list
    /// itself: edits change the graph.
    std::vector<Ref<PathNode>>& GetListNeighborNode() { return _NeighborNode; }
    const std::vector<Ref<PathNode>>& GetListNeighborNode() const { return _NeighborNode; }

    const std::vector<MappingPath>& ListMappingPath() const { return _ListMappingPath; }

    /// This point's routes for the table file: its index and one entry per cached route, in
    /// cache order.
    PathDataList CreatePath() const;
    /// Replaces the cache with the routes of `data`, each destination resolved through
    /// `system`'s points. Entries whose ToIndex names no point are left out; the table reader
    /// reports those before this is reached.
    void AddMapFromData(const PathDataList& data, const PathFindingSystem& system);
    /// Caches `path` to `destination` through AddMappingPathSequence, run on this point (at once
    /// when the point is inactive and cannot run routines).
    void AddMappingPath(PathNode* destination, std::optional<PathResult> path);
    /// Appends `path` to the cache unless there is no path or the destination is cached already;
    /// the scan of the cache waits a frame before every tenth entry.
    Routine AddMappingPathSequence(PathNode* destination, std::optional<PathResult> path);
    /// Looks `destination` up in the cache (a frame's wait before every tenth entry) and hands the
    /// cached route, or none, to `callback`.
    Routine GetPath(PathNode* destination, PathFindingSystem* system, PathCallback callback);

    /// The cache entry for `destination`, found without waiting; null when there is none.
    const MappingPath* FindMappingPath(const PathNode* destination) const;
    /// Appends a route given by its point indices unless `destination` is cached already.
    bool AddMappingPathIndices(PathNode* destination, std::vector<int> indices);

protected:
    void OnCreate() override;

private:
    friend void RegisterNavigationComponents();

    static Routine AddMappingPathSequenceRoutine(Ref<PathNode> self, Ref<PathNode> destination,
                                                 std::optional<PathResult> path);
    static Routine GetPathRoutine(Ref<PathNode> self, Ref<PathNode> destination, Ref<PathFindingSystem> system,
                                  PathCallback callback);

    std::vector<Ref<PathNode>> _NeighborNode;
    Ref<PointRoadController> _PointRoad;
    float _BonusScore = 0.0f;
    int _Index = 0;
    std::vector<MappingPath> _ListMappingPath;
    bool _OneWay = false;
};

}  // namespace paw::game
