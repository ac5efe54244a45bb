// MappingPath: turning a cached route's indices back into a route.
#include "game/navigation/MappingPath.h"

#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNodeProcess.h"

namespace paw::game {

std::optional<PathResult> MappingPath::GetPath(const PathFindingSystem& system) const {
    PathResult route;
    for (int index : _ListNodeIndex) {
        PathNode* node = system.NodeAt(index);
        if (!node) return std::nullopt;
        route.AddNode(PathNodeProcess::Make(node));
    }
    return route;
}

}  // namespace paw::game
