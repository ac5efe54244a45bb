// MovementOnPath: the walker of one character — route requests on its walkway graph, the walk
// along the route one fixed step at a time, the nearest walkway point, and the arrival callback.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/sched/Routine.h"
#include "game/core/Enums.h"
#include "game/navigation/PathResult.h"
#include "game/shop/PointRoadController.h"

namespace paw::game {

class Character;
class PathFindingSystem;
class PathNode;
class PathNodeProcess;

class MovementOnPath : public Behaviour {
public:
    using RouteSteps = std::vector<std::shared_ptr<PathNodeProcess>>;

    /// Positions closer than this (squared) count as the same point when a walk is set up.
    static constexpr float kSamePointSqr = 9.99999944e-11f;
    /// A remaining distance this short on the last leg gives no direction to move in.
    static constexpr float kNoDirection = 0.00001f;
    /// Points examined by the nearest-point search before it waits for the next frame.
    static constexpr int kNearestSearchSlice = 11;
    /// The extra speed of a walk to a customer entry or exit point, in units per second.
    static constexpr float kBonusSpeedMin = 0.1f;
    static constexpr float kBonusSpeedMax = 0.5f;

    Ref<PathFindingSystem> _PathFindingSystem;
    /// The character on this object; looked up when the walker is created, if not wired.
    Ref<Character> character;
    /// Start and end of the last route request.
    Ref<PathNode> _StartNode;
    Ref<PathNode> _EndNode;
    /// The destination of the last SetTarget.
    Ref<SceneObject> _Target;
    /// Where the character stands, or the point it last reached; the start of the next route.
    Ref<PointRoadController> _CurrentNode;
    /// A SetTarget came while _CurrentNode was unknown; SetPathFindingSystem replays it.
    bool _WaitForGuidingSystem = false;
    std::function<void()> _FinishPathCallBack;
    /// The route being walked; none when no route is loaded.
    std::optional<RouteSteps> _ListPath;
    /// Position in _ListPath of _CurrentEnd.
    int _PathCount = 0;
    /// Set only when the walk began on the route's first point.
    Ref<PathNode> _CurrentStart;
    Ref<PathNode> _CurrentEnd;
    /// The route's last point; nothing walks while it is unknown.
    Ref<PathNode> _EndPath;
    bool _AllowRun = true;
    /// The current leg's unit direction, or on the last leg this step's displacement.
    Vec2 _MoveVec{};
    /// From the current leg's start point to its end point; what the character picks its
    /// animation from.
    Vec2 _AnimationDirection{};
    /// Base speed in world units per second.
    float _MovementSpeed = 0.0f;
    float _BonusSpeed = 0.0f;
    CharacterWalkType _WalkType = CharacterWalkType::None;

    void SetPathFindingSystem(PathFindingSystem* system);
    /// Sends the character to `target`'s walkway point; `toTargetCallback` runs on arrival.
    void SetTarget(SceneObject* target, CharacterWalkType walkType, std::function<void()> toTargetCallback);
    void CommandPathFinding(PathNode* Start, PathNode* End, std::function<void()> FinishPathAction);
    void SetCurrentNode(PointRoadController* node) { _CurrentNode = node; }

    void SetMovementSpeed(float speed) { _MovementSpeed = speed; }
    /// Base plus bonus speed.
    float GetMovementSpeed() const { return _MovementSpeed + _BonusSpeed; }

    void CompletePath();
    /// Walks the current route again from where the character is, as if the graph had just
    /// delivered it. Nothing happens without a route.
    void ReloadPath();
    /// Loads a route delivered for the latest request; its walk is set up one fixed step later.
    /// None: logged, and the character goes on as it was.
    void StartRun(std::optional<PathResult> route);
    /// Turns the delivered route into the walk (run by name, one fixed step after StartRun).
    void SetupPath();

    /// Sets _CurrentNode to the graph's point nearest the character, a slice of points per
    /// frame, then calls back.
    Routine GetNearestNode(std::function<void()> callBack);

    /// Whether a delivered route is waiting for its set-up.
    bool HasPendingRoute() const { return nextPath_.has_value(); }

protected:
    void OnCreate() override;
    void OnFixedStep() override;
    /// The engine drops the pending set-up and arrival; answers still on their way are dropped too.
    void OnDisable() override;

private:
    static Routine NearestNodeRoutine(Ref<MovementOnPath> self, std::function<void()> callBack);
    void ReplayPendingTarget();
    void WalkLastLeg(float step);
    void WalkLeg(float step);
    void ApplyPointEffects(const PathNode* reached);
    /// The character, looked up on first use if it joined the object after the walker.
    Character* Figure();
    Vec2 Position() const;
    std::string CharacterName() const;

    /// A delivered route waits here until its set-up, so the walk still in progress keeps
    /// reading its own route.
    std::optional<RouteSteps> nextPath_;
    /// Every request supersedes the ones before it: their late answers and the arrival of a walk
    /// they started no longer reach the caller of the new one.
    uint64_t requestSerial_ = 0;
    uint64_t walkSerial_ = 0;
};

}  // namespace paw::game
