// RouteSearch: the graph's route search, one counted event at a time so that a routine can spread
// it over frames; the same route as the literal search first designed (kept as a reference for the
// tests) with one visit per point.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "game/navigation/PathResult.h"

namespace paw::game {

class PathFindingSystem;
class PathNode;

/// Breadth-first over the neighbour lists in list order, each point entered once, from the
/// point that reaches it first. That gives the literal search's route: the literal search
/// explores every simple route level by level and stops at the first that reaches the end, which
/// is a route with the fewest steps; a shortest route never comes back to a point of the start
/// ring (it would have gone there directly), and the first one in queue order is the one whose
/// choices of neighbours come first in the lists, which is the route a first-come breadth-first
/// tree holds.
///
/// Counted events, as the frame budget counts them: before each point of the start ring is
/// examined, before each point is taken from the queue, after each examined neighbour that is not
/// the end.
class RouteSearch {
public:
    /// From `start` to `end`; with `end` null, to every point `start` reaches (the route table's
    /// row of `start`). `graph` resolves points to slots quickly by their index; points outside it
    /// are handled too. With `diagnostics`, long searches log the progress lines.
    RouteSearch(const PathFindingSystem* graph, PathNode* start, PathNode* end, bool diagnostics);

    /// Runs up to the next counted event and returns true, or finishes and returns false.
    bool Advance();
    /// Runs to the end without waiting.
    void RunToEnd() {
        while (Advance()) {
        }
    }
    bool InStartRing() const { return phase_ == Phase::Ring; }
    /// Counted events so far.
    int64_t Events() const { return total_; }

    /// The route to the end, or none; once finished. Logs "Path Not Found from ..." when none.
    std::optional<PathResult> TakeResult();
    /// With no end: the points of the fewest-steps route to `node`, start included, or none.
    std::optional<std::vector<PathNode*>> ChainTo(const PathNode* node) const;

private:
    enum class Phase { Ring, Queue, Finish, Done };
    static constexpr int kNone = -1;

    int GraphIndex(const PathNode* node) const;
    int FindSlot(const PathNode* node) const;
    int Visit(PathNode* node, int parent);
    void Finish();
    std::optional<std::vector<PathNode*>> Chain(int slot, PathNode* last) const;

    const PathFindingSystem* graph_;
    Ref<PathNode> start_;
    Ref<PathNode> end_;
    bool toEnd_;
    bool diagnostics_;
    std::string startName_, endName_;
    double startTime_;

    Phase phase_ = Phase::Ring;
    std::vector<Ref<PathNode>> ring_;
    size_t ringAt_ = 0;
    bool pending_ = false;  // a counted event was reported; its work comes next

    // Slots: one per point entered; points of the graph are found through their index.
    std::vector<Ref<PathNode>> nodes_;
    std::vector<int> parent_;
    std::vector<int> slotOfIndex_;
    std::unordered_map<const PathNode*, int> foreign_;
    std::vector<int> queue_;
    size_t queueHead_ = 0;
    int current_ = kNone;
    size_t neighborAt_ = 0;

    int64_t total_ = 0;
    int foundFrom_ = kNone;  // slot whose neighbour is the end
    bool found_ = false;
    std::optional<PathResult> result_;
};

}  // namespace paw::game
