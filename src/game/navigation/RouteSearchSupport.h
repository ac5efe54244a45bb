// RouteSearchSupport: what both route searches share — their log lines and turning a chain of
// points into a route.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/navigation/PathResult.h"

namespace paw::game {

class PathNode;

/// The point's object name, or "null" for a point that is gone.
std::string PointName(const PathNode* node);

/// "Path Not Found from <start> to <end>".
void LogPathNotFound(const std::string& startName, const std::string& endName);
/// A long search's progress after each point taken from its queue: "Process Time: <seconds>",
/// "For Count: <events>", "--------".
void LogSearchProgress(double elapsedSeconds, int64_t events);
/// A long search's n-th recorded route: "Path <n>: <route>", "Score <n>: <score>", "--------".
void LogSearchRoute(int n, const PathResult& route);

/// The route along `chain` (start first) with the steps a search builds: the start step scored
/// with the start's bonus, then one step per point arriving from the point before.
PathResult BuildRoute(const std::vector<PathNode*>& chain);

}  // namespace paw::game
