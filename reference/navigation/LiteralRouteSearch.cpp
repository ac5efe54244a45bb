// LiteralRouteSearch: every simple route explored level by level, stepped event by event.
#include "reference/navigation/LiteralRouteSearch.h"

#include "engine/time/Time.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNodeProcess.h"
#include "game/navigation/RouteSearchSupport.h"

namespace paw::reference {

using game::LogPathNotFound;
using game::LogSearchProgress;
using game::LogSearchRoute;
using game::PathFindingSystem;
using game::PointName;

// Searches breadth-first from start to end, one counted event per call. Advance is a resumable
// state machine: it first makes a step for each neighbour of start, then takes steps off the front
// of the queue and extends them by one node, so routes with fewer nodes come first. The members
// carry the position between calls, so the caller repeats Advance until it returns false and then
// takes the result.
LiteralRouteSearch::LiteralRouteSearch(PathNode* start, PathNode* end, bool diagnostics)
    : start_(start),
      end_(end),
      diagnostics_(diagnostics),
      startName_(PointName(start)),
      endName_(PointName(end)),
      startTime_(Time::unscaledTime) {
    if (!start || !end) {
        // The first Advance then logs the failure and returns false, with the names taken above.
        phase_ = Phase::Finish;
        return;
    }
    rootRoute_.AddNode(PathNodeProcess::Make(start, start, PathResult{}));
    ring_ = start->GetListNeighborNode();
}

bool LiteralRouteSearch::InRing(const PathNode* node) const {
    for (const auto& r : ring_)
        if (r.Get() == node) return true;
    return false;
}

// Clearing the queue leaves the step being expanded alone, since Advance has already moved it into
// current_.
void LiteralRouteSearch::Record(const Step& step) {
    found_.push_back(step->GetPathResult());
    // The first route to reach the end ends the search.
    queue_.clear();
}

// Each true is one event, counted before its work, which the next call does where pending_ is set.
// With one ring node A whose only neighbour is end, call 1 announces A, call 2 queues it and
// announces its removal, and call 3 finds end and returns false, with total_ at 2.
bool LiteralRouteSearch::Advance() {
    for (;;) {
        // Either node may go away between calls; the search then ends without a route. Finish and
        // Done are left out so that the failure is logged once.
        if (phase_ != Phase::Done && phase_ != Phase::Finish && (!start_ || !end_)) {
            found_.clear();
            phase_ = Phase::Finish;
        }
        PathNode* start = start_.Get();
        PathNode* end = end_.Get();
        switch (phase_) {
            case Phase::Ring: {
                if (pending_) {
                    pending_ = false;
                    PathNode* n = ring_[ringAt_++].Get();
                    // An empty ring entry has already cost its event, unlike an empty neighbour in
                    // the queue phase.
                    if (!n) continue;
                    Step step = PathNodeProcess::Make(n, start, rootRoute_);
                    if (n == end) {
                        Record(step);
                        phase_ = Phase::Finish;
                        continue;
                    }
                    queue_.push_back(std::move(step));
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
                if (current_) {
                    PathNode* u = current_->_MainNode.Get();
                    bool reached = false;
                    // The list is read again on each call and neighborAt_ resumes it; if the
                    // step's node is gone, the step is dropped.
                    while (u && neighborAt_ < u->GetListNeighborNode().size()) {
                        PathNode* m = u->GetListNeighborNode()[neighborAt_++].Get();
                        if (!m) continue;
                        if (m == end) {
                            Record(PathNodeProcess::Make(m, u, current_->GetPathResult()));
                            reached = true;
                            break;
                        }
                        // Ring nodes have their own step straight from start, so longer routes
                        // into them are not queued. The event counts either way.
                        if (current_->CheckPathOnRoute(m) && !InRing(m) && m != start)
                            queue_.push_back(PathNodeProcess::Make(m, u, current_->GetPathResult()));
                        ++total_;
                        return true;
                    }
                    current_.reset();
                    if (diagnostics_ && total_ > PathFindingSystem::kDiagnosticEvents)
                        LogSearchProgress(Time::unscaledTime - startTime_, total_);
                    if (reached) phase_ = Phase::Finish;
                    continue;
                }
                if (pending_) {
                    pending_ = false;
                    current_ = std::move(queue_.front());
                    queue_.pop_front();
                    neighborAt_ = 0;
                    continue;
                }
                if (!queue_.empty()) {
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

void LiteralRouteSearch::Finish() {
    if (found_.empty()) {
        LogPathNotFound(startName_, endName_);
        return;
    }
    size_t best = 0;
    for (size_t i = 0; i < found_.size(); ++i) {
        // Both callers of Record go straight on to Finish, so found_ holds a single route here and
        // best stays 0.
        if (found_[i].GetScore() < found_[best].GetScore()) best = i;
        if (diagnostics_ && total_ > PathFindingSystem::kDiagnosticEvents)
            LogSearchRoute(static_cast<int>(i) + 1, found_[i]);
    }
    result_ = std::move(found_[best]);
}

// Meant to be called once: moving from an optional leaves it engaged, not empty.
std::optional<PathResult> LiteralRouteSearch::TakeResult() { return std::move(result_); }

}  // namespace paw::reference
