// RouteSearch: breadth-first search with one visit per point, stepped event by event.
#include "game/navigation/RouteSearch.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNodeProcess.h"
#include "game/navigation/RouteSearchSupport.h"

namespace paw::game {

// Searches a graph of points breadth first as a state machine that can stop and resume. The
// constructor enters the start as slot 0 and keeps its neighbour list as the ring; Advance then
// moves through Ring, Queue, Finish and Done, returning at each counted event and keeping its
// place in pending_, current_ and the list positions. Visit records the slot each point was
// reached from, FindSlot guards against entering a point again, and Chain follows the parents back
// to the start. Results can be had only after Advance has returned false.
RouteSearch::RouteSearch(const PathFindingSystem* graph, PathNode* start, PathNode* end, bool diagnostics)
    : graph_(graph),
      start_(start),
      end_(end),
      toEnd_(end != nullptr),
      diagnostics_(diagnostics),
      startName_(PointName(start)),
      endName_(PointName(end)),
      startTime_(Time::unscaledTime) {
    if (graph_) slotOfIndex_.assign(graph_->ListNode().size(), kNone);
    if (!start) {
        phase_ = Phase::Finish;
        return;
    }
    // Must be the first Visit: the ring phase uses the literal slot 0 as parent and as foundFrom_.
    // The start is not queued, because the ring already covers its neighbours.
    Visit(start, kNone);
    ring_ = start->GetListNeighborNode();
}

int RouteSearch::GraphIndex(const PathNode* node) const {
    // The point list may be rebuilt while the search waits; a point counts as the graph's only
    // while it still sits at its index.
    int index = node->Index();
    // Both sizes are tested because slotOfIndex_ keeps the size it got at construction. If the
    // list grows from 10 to 12 points, index 11 is in the list but has no entry here, so that
    // point goes through foreign_.
    if (!graph_ || index < 0 || static_cast<size_t>(index) >= slotOfIndex_.size() ||
        static_cast<size_t>(index) >= graph_->ListNode().size() ||
        graph_->ListNode()[static_cast<size_t>(index)].Get() != node)
        return kNone;
    return index;
}

int RouteSearch::FindSlot(const PathNode* node) const {
    if (int index = GraphIndex(node); index != kNone) return slotOfIndex_[static_cast<size_t>(index)];
    auto it = foreign_.find(node);
    return it == foreign_.end() ? kNone : it->second;
}

int RouteSearch::Visit(PathNode* node, int parent) {
    // nodes_ and parent_ grow together, so one slot number indexes both.
    int slot = static_cast<int>(nodes_.size());
    nodes_.emplace_back(node);
    parent_.push_back(parent);
    if (int index = GraphIndex(node); index != kNone)
        slotOfIndex_[static_cast<size_t>(index)] = slot;
    else
        foreign_[node] = slot;
    return slot;
}

bool RouteSearch::Advance() {
    for (;;) {
        // Tested on every pass because points can disappear between calls. toEnd_ tells an end
        // that is gone from one that was never asked for.
        if (phase_ != Phase::Done && phase_ != Phase::Finish && (!start_ || (toEnd_ && !end_))) {
            // A point of the request was destroyed: there is no route to report any more.
            found_ = false;
            phase_ = Phase::Finish;
        }
        PathNode* end = end_.Get();
        switch (phase_) {
            case Phase::Ring: {
                if (pending_) {
                    pending_ = false;
                    PathNode* n = ring_[ringAt_++].Get();
                    if (!n) continue;
                    // Without an end, end is null and n is not, so this never matches and the
                    // search runs until the queue is empty.
                    if (n == end) {
                        found_ = true;
                        foundFrom_ = 0;
                        phase_ = Phase::Finish;
                        continue;
                    }
                    if (FindSlot(n) == kNone) queue_.push_back(Visit(n, 0));
                    continue;
                }
                if (ringAt_ < ring_.size()) {
                    pending_ = true;
                    ++total_;
                    return true;
                }
                phase_ = Phase::Queue;
                continue;
            }
            case Phase::Queue: {
                if (current_ != kNone) {
                    PathNode* u = nodes_[static_cast<size_t>(current_)].Get();
                    // The size is read again on each resume, and a point destroyed meanwhile
                    // simply has no neighbours left to examine.
                    while (u && neighborAt_ < u->GetListNeighborNode().size()) {
                        PathNode* m = u->GetListNeighborNode()[neighborAt_++].Get();
                        if (!m) continue;
                        if (m == end) {
                            found_ = true;
                            foundFrom_ = current_;
                            break;
                        }
                        if (FindSlot(m) == kNone) queue_.push_back(Visit(m, current_));
                        // Neighbours already entered count too; the end does not. For start S with
                        // ring [A], A's list [S, B, E] and end E, the events are A in the ring, A
                        // from the queue, S and B: 4 in all.
                        ++total_;
                        return true;
                    }
                    current_ = kNone;
                    if (diagnostics_ && total_ > PathFindingSystem::kDiagnosticEvents)
                        LogSearchProgress(Time::unscaledTime - startTime_, total_);
                    if (found_) phase_ = Phase::Finish;
                    continue;
                }
                if (pending_) {
                    pending_ = false;
                    current_ = queue_[queueHead_++];
                    neighborAt_ = 0;
                    continue;
                }
                if (queueHead_ < queue_.size()) {
                    pending_ = true;
                    ++total_;
                    return true;
                }
                phase_ = Phase::Finish;
                continue;
            }
            case Phase::Finish:
                Finish();
                phase_ = Phase::Done;
                return false;
            case Phase::Done:
                return false;
        }
    }
}

std::optional<std::vector<PathNode*>> RouteSearch::Chain(int slot, PathNode* last) const {
    std::vector<PathNode*> chain;
    if (last) chain.push_back(last);
    // Walks from the end back to the start, hence the reversal below. One destroyed point on the
    // way voids the whole chain.
    for (int s = slot; s != kNone; s = parent_[static_cast<size_t>(s)]) {
        PathNode* node = nodes_[static_cast<size_t>(s)].Get();
        if (!node) return std::nullopt;
        chain.push_back(node);
    }
    return std::vector<PathNode*>(chain.rbegin(), chain.rend());
}

std::optional<std::vector<PathNode*>> RouteSearch::ChainTo(const PathNode* node) const {
    if (!node || phase_ != Phase::Done) return std::nullopt;
    int slot = FindSlot(node);
    if (slot == kNone) return std::nullopt;
    return Chain(slot, nullptr);
}

void RouteSearch::Finish() {
    if (!toEnd_) return;
    std::optional<std::vector<PathNode*>> chain;
    if (found_ && end_) chain = Chain(foundFrom_, end_.Get());
    // A route that was found but has since lost a point is reported as not found too.
    if (chain) {
        result_ = BuildRoute(*chain);
        if (diagnostics_ && total_ > PathFindingSystem::kDiagnosticEvents) LogSearchRoute(1, *result_);
    } else {
        LogPathNotFound(startName_, endName_);
    }
}

// Moves the route out, so only the first call can rely on its contents.
std::optional<PathResult> RouteSearch::TakeResult() { return std::move(result_); }

}  // namespace paw::game
