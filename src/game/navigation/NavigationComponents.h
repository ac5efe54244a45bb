// The walkway graph's component types, registered for templates.
#pragma once

namespace paw::game {

/// Registers PathFindingSystem, PathNode, PathNode_Employee and PointRoadController with their
/// fields, and the names of NaviatorPointType (idempotent).
void RegisterNavigationComponents();

}  // namespace paw::game
