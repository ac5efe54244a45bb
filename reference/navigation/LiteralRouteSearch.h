// LiteralRouteSearch: the route search as first designed — every simple route explored level by
// level, each queued step carrying its own copy of its route. The reference the game's RouteSearch
// is checked against (tests and benchmarks only; the game never runs it).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/navigation/PathResult.h"

namespace paw::game {
class PathNode;
class PathNodeProcess;
}  // namespace paw::game

namespace paw::reference {

using game::PathNode;
using game::PathNodeProcess;
using game::PathResult;

/// Counts the same events as RouteSearch (see there), so the two can be spread over frames alike.
class LiteralRouteSearch {
public:
    LiteralRouteSearch(PathNode* start, PathNode* end, bool diagnostics);

    bool Advance();
    void RunToEnd() {
        while (Advance()) {
        }
    }
    bool InStartRing() const { return phase_ == Phase::Ring; }
    int64_t Events() const { return total_; }

    /// The recorded route with the lowest score (the first on equal scores), or none; once
    /// finished. Logs "Path Not Found from ..." when none.
    std::optional<PathResult> TakeResult();

private:
    enum class Phase { Ring, Queue, Finish, Done };
    using Step = std::shared_ptr<PathNodeProcess>;

    bool InRing(const PathNode* node) const;
    void Record(const Step& step);
    void Finish();

    Ref<PathNode> start_;
    Ref<PathNode> end_;
    bool diagnostics_;
    std::string startName_, endName_;
    double startTime_;

    Phase phase_ = Phase::Ring;
    PathResult rootRoute_;
    std::vector<Ref<PathNode>> ring_;
    size_t ringAt_ = 0;
    bool pending_ = false;
    std::deque<Step> queue_;
    Step current_;
    size_t neighborAt_ = 0;

    int64_t total_ = 0;
    std::vector<PathResult> found_;
    std::optional<PathResult> result_;
};

}  // namespace paw::reference
