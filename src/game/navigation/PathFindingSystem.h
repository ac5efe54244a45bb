// PathFindingSystem: a walkway graph — its points in index order, the precomputed route table and
// the route requests, answered by searches spread over frames.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/navigation/PathData.h"
#include "game/navigation/PathResult.h"
#include "game/navigation/TextAsset.h"

namespace paw::game {

class PathNode;

class PathFindingSystem : public Behaviour {
public:
    /// Events a live search runs per frame before it waits for the next one.
    static constexpr int kSearchBudget = 40;
    /// The background table computation's budgets, in the start ring and after it.
    static constexpr int kMappingRingBudget = 60;
    static constexpr int kMappingBudget = 601;
    /// Past this many events a live search logs its progress and its routes.
    static constexpr int64_t kDiagnosticEvents = 600;

    /// The graph's points in index order.
    const std::vector<Ref<PathNode>>& ListNode() const { return _ListNode; }
    /// The point with that index, or null.
    PathNode* NodeAt(int index) const;

    const TextAsset* MappingData() const { return _MappingData.get(); }
    void SetMappingData(std::shared_ptr<const TextAsset> data) { _MappingData = std::move(data); }
    bool PreviousMapping() const { return _PreviousMapping; }
    void SetPreviousMapping(bool on) { _PreviousMapping = on; }

    /// Rebuilds the point list from this object's direct children (a frame's wait before every
    /// tenth child), then loads the route table, or with `_PreviousMapping` and no table starts
    /// computing it in the background. Safe to await from any routine: it ends quietly when the
    /// graph goes away.
    Routine AddChildNode();

    /// Starts a route search from `Start` to `End` on this graph; `callback` gets the route, or
    /// none, from the search routine (at once when no wait was needed). A search stops with the
    /// graph, without calling back.
    RoutineHandle CommandPathFinding(PathNode* Start, PathNode* End, PathCallback callback);

    /// The route request: the cached route when `_PreviousMapping` is set and the start point has
    /// one, else the search, 40 counted events per frame.
    Routine DoFindPath(PathNode* Start, PathNode* End, PathCallback callback);

    /// Fills every point's cache with its routes to every point that is not one-way, one start
    /// point after another, one search per start point.
    Routine DoMapping();

    /// The route search without waiting (tools, tests).
    std::optional<PathResult> FindPathNow(PathNode* Start, PathNode* End) const;
    /// The whole table as the file stores it: CreatePath of every point in index order.
    AllPathData CreateAllPathData() const;

private:
    friend void RegisterNavigationComponents();

    static Routine AddChildNodeRoutine(Ref<PathFindingSystem> self);
    static Routine DoFindPathRoutine(Ref<PathFindingSystem> self, Ref<PathNode> start, Ref<PathNode> end,
                                     PathCallback callback);
    static Routine DoMappingRoutine(Ref<PathFindingSystem> self);
    void LoadMappingData();

    std::vector<Ref<PathNode>> _ListNode;
    std::shared_ptr<const TextAsset> _MappingData;
    bool _PreviousMapping = false;
    bool _ExtractFile = false;
    bool _MapOnEditor = false;
};

}  // namespace paw::game
