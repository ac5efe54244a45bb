// PathNodeProcess: one step of a route — the point it arrives at, the point it comes from, its score.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "game/navigation/PathResult.h"

namespace paw::game {

/// Always made through Make, shared: a step's own route includes the step itself, and a step
/// must not own itself, so it keeps the steps before it and adds itself when its route is read.
class PathNodeProcess : public std::enable_shared_from_this<PathNodeProcess> {
    class Key {
        Key() = default;
        friend class PathNodeProcess;
    };

public:
    /// A step arriving at `mainNode` from `startNode`: its route is a copy of `pathResult`'s steps
    /// followed by this step (unless `mainNode` is `startNode`); its score is `mainNode`'s bonus
    /// plus the squared distance between the two points.
    static std::shared_ptr<PathNodeProcess> Make(PathNode* mainNode, PathNode* startNode, const PathResult& pathResult);
    /// A bare step, as routes rebuilt from the route table have them: no route, score -1.
    static std::shared_ptr<PathNodeProcess> Make(PathNode* mainNode);

    PathNodeProcess(Key, PathNode* mainNode, PathNode* startNode, const PathResult& pathResult);
    PathNodeProcess(Key, PathNode* mainNode);

    Ref<PathNode> _MainNode;
    Ref<PathNode> _StartNode;
    float _Score = -1.0f;

    /// The route from the search's start up to and including this step.
    PathResult GetPathResult() const;
    /// Whether this step is absent from its own route (a step that stays on its point).
    bool CheckPath() const { return !onOwnRoute_; }
    /// Whether no step of this step's route arrives at `node`, without copying the route.
    bool CheckPathOnRoute(const PathNode* node) const;

private:
    /// The steps before this one.
    PathResult _PathResult;
    bool onOwnRoute_ = false;
};

}  // namespace paw::game
