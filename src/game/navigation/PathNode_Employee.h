// PathNode_Employee: a walkway point of the staff's graph with a second, ordered neighbour list.
#pragma once

#include <vector>

#include "game/navigation/PathNode.h"

namespace paw::game {

/// The route search uses only the ordinary neighbour list; the second one is kept for staff
/// behaviour that wants its own order of nearby points.
class PathNode_Employee : public PathNode {
public:
    std::vector<Ref<PathNode>>& GetListNeighborOrderNode() { return _NeighborOrderNode; }
    const std::vector<Ref<PathNode>>& GetListNeighborOrderNode() const { return _NeighborOrderNode; }

private:
    friend void RegisterNavigationComponents();
    std::vector<Ref<PathNode>> _NeighborOrderNode;
};

}  // namespace paw::game
