// MappingPath: a cached route kept by its start point, as the indices of its points.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/navigation/PathResult.h"

namespace paw::game {

class PathNode;
class PathFindingSystem;

struct MappingPath {
    Ref<PathNode> _Destination;
    /// `_Index` of every point of the route, start and end included, in walking order.
    std::vector<int> _ListNodeIndex;

    /// The route with one bare step (score -1) per index, resolved through the graph's points;
    /// none when an index no longer names a point, so the caller searches instead.
    std::optional<PathResult> GetPath(const PathFindingSystem& system) const;
};

}  // namespace paw::game
