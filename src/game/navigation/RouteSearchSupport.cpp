// RouteSearchSupport: log lines and route building shared by the route searches.
#include "game/navigation/RouteSearchSupport.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNodeProcess.h"

namespace paw::game {

// Holds the log lines of a route search and turns a chain of points into a scored route.
// BuildRoute adds one step per point, in chain order, to a single growing route.
std::string PointName(const PathNode* node) { return node ? node->object().name() : "null"; }

void LogPathNotFound(const std::string& startName, const std::string& endName) {
    Log::Warning("Path Not Found from " + startName + " to " + endName);
}

void LogSearchProgress(double elapsedSeconds, int64_t events) {
    Log::Info(fmt::format("Process Time: {}", elapsedSeconds));
    Log::Info(fmt::format("For Count: {}", events));
    Log::Info("--------");
}

void LogSearchRoute(int n, const PathResult& route) {
    Log::Info(fmt::format("Path {}: {}", n, route.ToText()));
    Log::Info(fmt::format("Score {}: {}", n, route.GetScore()));
    Log::Info("--------");
}

PathResult BuildRoute(const std::vector<PathNode*>& chain) {
    PathResult route;
    if (chain.empty()) return route;
    // The start has no point before it, so it stands as its own predecessor with an empty route
    // behind it.
    route.AddNode(PathNodeProcess::Make(chain[0], chain[0], PathResult{}));
    // Each step is made from the route so far, so the order cannot change.
    for (size_t i = 1; i < chain.size(); ++i) route.AddNode(PathNodeProcess::Make(chain[i], chain[i - 1], route));
    return route;
}

}  // namespace paw::game
