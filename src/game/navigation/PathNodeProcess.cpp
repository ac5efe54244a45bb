// PathNodeProcess: building a step, its score and its route.
#include "game/navigation/PathNodeProcess.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/navigation/PathNode.h"

namespace paw::game {

// Builds the steps of a route and reads a route back from its last step. A step copies the list of
// steps before it, but the steps themselves are shared, so routes that branch from a common
// beginning hold the same objects. A step's score covers its own hop only; PathResult::GetScore
// adds them up.
std::shared_ptr<PathNodeProcess> PathNodeProcess::Make(PathNode* mainNode, PathNode* startNode,
                                                       const PathResult& pathResult) {
    return std::make_shared<PathNodeProcess>(Key{}, mainNode, startNode, pathResult);
}

std::shared_ptr<PathNodeProcess> PathNodeProcess::Make(PathNode* mainNode) {
    return std::make_shared<PathNodeProcess>(Key{}, mainNode);
}

PathNodeProcess::PathNodeProcess(Key, PathNode* mainNode, PathNode* startNode, const PathResult& pathResult)
    : _MainNode(mainNode), _StartNode(startNode), _PathResult(pathResult), onOwnRoute_(mainNode != startNode) {
    // Both points must exist here. From (0,0) to (3,4) with a bonus of 2 the score is 2 + 25 = 27.
    // Because distance is squared, two hops of 5 cost 50 where a single hop of 10 costs 100.
    Vec2 d = mainNode->transform().position() - startNode->transform().position();
    _Score = mainNode->BonusScore() + d.SqrLength();
}

PathNodeProcess::PathNodeProcess(Key, PathNode* mainNode) : _MainNode(mainNode) {}

PathResult PathNodeProcess::GetPathResult() const {
    PathResult route = _PathResult;
    // In a const method the shared pointer is to a const step, while the route's list holds
    // non-const ones, hence the cast.
    if (onOwnRoute_) route.AddNode(std::const_pointer_cast<PathNodeProcess>(shared_from_this()));
    return route;
}

bool PathNodeProcess::CheckPathOnRoute(const PathNode* node) const {
    if (onOwnRoute_ && _MainNode.Get() == node) return false;
    return _PathResult.CheckPath(node);
}

}  // namespace paw::game
