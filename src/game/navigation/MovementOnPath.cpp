// MovementOnPath: route requests, the walk set-up, the fixed-step walk and the nearest point.
#include "game/navigation/MovementOnPath.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/characters/Character.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/navigation/PathNode.h"
#include "game/navigation/PathNodeProcess.h"
#include "game/shop/PointRoadController.h"

namespace paw::game {

namespace {

// Moves a character along a route of walkway points. A request goes to the path finding graph, its
// answer waits in nextPath_, and SetupPath turns it into the walk one fixed step later;
// OnFixedStep then advances leg by leg until the last point triggers the stored callback.
// requestSerial_ ties these stages together: each request raises it, and an answer or arrival that
// carries an older number is ignored. A request made through SetTarget before the current point is
// known is held back until the nearest-point search has finished.
constexpr const char* kSetupPath = "SetupPath";
constexpr const char* kCompletePath = "CompletePath";

// These small lookups accept missing objects and return null or a placeholder name, so callers can
// pass on a point that has gone and test the result once.
PathNode* NodeOn(const PointRoadController* point) { return point ? point->GetComponent<PathNode>() : nullptr; }

PathNode* StepNode(const MovementOnPath::RouteSteps& steps, size_t i) {
    return i < steps.size() && steps[i] ? steps[i]->_MainNode.Get() : nullptr;
}

std::string NameOf(const PathNode* node) { return node ? node->object().name() : "None"; }

}  // namespace

void MovementOnPath::OnCreate() { Figure(); }

void MovementOnPath::OnDisable() {
    // The answer callback compares the serial it captured with this one, so raising it makes
    // answers still on their way miss.
    ++requestSerial_;
    nextPath_.reset();
}

Character* MovementOnPath::Figure() {
    if (!character) character = GetComponent<Character>();
    return character.Get();
}

Vec2 MovementOnPath::Position() const { return transform().position(); }

std::string MovementOnPath::CharacterName() const { return character ? character->object().name() : object().name(); }

// --- requests ------------------------------------------------------------------------------------

void MovementOnPath::SetPathFindingSystem(PathFindingSystem* system) {
    _PathFindingSystem = system;
    if (!_CurrentNode) {
        // The search can span several frames, so the callback holds a Ref and tests it instead of
        // relying on a raw pointer to a walker that may be gone.
        Ref<MovementOnPath> self(this);
        StartRoutine(GetNearestNode([self] {
            if (self) self->ReplayPendingTarget();
        }));
    } else {
        ReplayPendingTarget();
    }
    _CurrentStart.Reset();
    _CurrentEnd.Reset();
    // With no end point OnFixedStep does nothing, so a walk on the previous graph stops here. A
    // route requested just above is unaffected, because SetupPath fills these fields later.
    _EndPath.Reset();
}

void MovementOnPath::ReplayPendingTarget() {
    if (!_WaitForGuidingSystem) return;
    // Cleared before the request is made, so a held-back target is replayed once only.
    _WaitForGuidingSystem = false;
    PathNode* end = _Target ? _Target->GetComponent<PathNode>() : nullptr;
    CommandPathFinding(NodeOn(_CurrentNode.Get()), end, _FinishPathCallBack);
}

void MovementOnPath::SetTarget(SceneObject* target, CharacterWalkType walkType,
                               std::function<void()> toTargetCallback) {
    if (Character* figure = Figure()) figure->SetDirectionWalk(Direction::None, walkType);
    _WalkType = walkType;
    _Target = target;
    // Stored in both branches: when the current point is unknown, ReplayPendingTarget later reads
    // the target and callback from these fields.
    _FinishPathCallBack = toTargetCallback;
    if (_CurrentNode) {
        _WaitForGuidingSystem = false;
        PathNode* end = target ? target->GetComponent<PathNode>() : nullptr;
        CommandPathFinding(NodeOn(_CurrentNode.Get()), end, std::move(toTargetCallback));
    } else {
        _WaitForGuidingSystem = true;
    }
}

void MovementOnPath::CommandPathFinding(PathNode* Start, PathNode* End, std::function<void()> FinishPathAction) {
    _FinishPathCallBack = std::move(FinishPathAction);
    _StartNode = Start;
    _EndNode = End;
    // This request replaces every earlier one: a route still waiting for its set-up is dropped,
    // and an earlier walk that arrives from now on does not report to this caller.
    const uint64_t serial = ++requestSerial_;
    nextPath_.reset();
    // Both delayed steps are cancelled by name. A leftover set-up would have no route to load, and
    // a leftover arrival would run the new caller's callback before the new walk has taken place.
    CancelInvoke(kSetupPath);
    CancelInvoke(kCompletePath);

    if (!Start || !End) {
        // A missing end or graph goes through StartRun as an empty answer, so every failure is
        // logged in one place. The callback does not run, and a walk in progress carries on.
        StartRun(std::nullopt);
        return;
    }
    if (Start != End) {
        PathFindingSystem* graph = _PathFindingSystem.Get();
        if (!graph) {
            StartRun(std::nullopt);
            return;
        }
        Ref<MovementOnPath> self(this);
        graph->CommandPathFinding(Start, End, [self, serial](std::optional<PathResult> route) {
            if (self && self->requestSerial_ == serial) self->StartRun(std::move(route));
        });
        return;
    }
    // Start and end are the same point, but the character stands away from it, so a route of that
    // single point walks it back there.
    if ((Position() - Start->transform().position()).SqrLength() != 0.0f) {
        PathResult route;
        route.AddNode(PathNodeProcess::Make(Start));
        StartRun(std::move(route));
        return;
    }
    _CurrentEnd = End;
    _EndPath = End;
    _AllowRun = false;
    // Already there, so the callback runs at once, within this call. It runs from a copy because
    // it may send the character on and replace the stored one.
    if (auto callback = _FinishPathCallBack) callback();
}

void MovementOnPath::StartRun(std::optional<PathResult> route) {
    if (!route) {
        Log::Warning("Character: " + CharacterName() + " Path Not Found");
        return;
    }
    nextPath_ = std::move(route->_ListPath);
    // At most one set-up is pending: a second delivery replaces the waiting route and restarts the
    // delay.
    CancelInvoke(kSetupPath);
    Invoke(kSetupPath, Time::fixedDelta, [this] { SetupPath(); });
}

void MovementOnPath::ReloadPath() {
    // A route still waiting is newer than the one being walked, so it takes precedence. Either is
    // copied, which leaves the walk in progress with its own steps.
    if (nextPath_)
        StartRun(PathResult{*nextPath_});
    else if (_ListPath)
        StartRun(PathResult{*_ListPath});
}

void MovementOnPath::CompletePath() {
    // The callback may send the character on, which replaces the stored one.
    if (auto callback = _FinishPathCallBack) callback();
}

// --- the walk --------------------------------------------------------------------------------------

void MovementOnPath::SetupPath() {
    if (!nextPath_) return;
    RouteSteps steps = std::move(*nextPath_);
    nextPath_.reset();

    if (steps.empty()) {
        Log::Error("MovementOnPath: " + CharacterName() + " got a route without steps");
        Log::Error("Empty path: " + NameOf(_StartNode.Get()) + " to " + NameOf(_EndNode.Get()));
        return;
    }
    // The whole route is checked before any walk field changes, so a route with a missing point
    // leaves the current walk as it was.
    for (size_t i = 0; i < steps.size(); ++i) {
        if (!StepNode(steps, i)) {
            Log::Error("MovementOnPath: a point of the route of " + CharacterName() + " is gone");
            return;
        }
    }

    PathNode* first = StepNode(steps, 0);
    Vec2 firstPosition = first->transform().position();
    // Standing on the first point, the character heads straight for the second. For a route A, B,
    // C that means _PathCount 1 and _CurrentEnd B; from anywhere else it walks to A first, with
    // _PathCount 0.
    if ((Position() - firstPosition).SqrLength() < kSamePointSqr) {
        if (steps.size() < 2) {
            Log::Error("MovementOnPath: " + CharacterName() + " already stands on the only point of its route, " +
                       NameOf(first));
            return;
        }
        PathNode* second = StepNode(steps, 1);
        _CurrentStart = first;
        _CurrentEnd = second;
        _PathCount = 1;
        _MoveVec = second->transform().position() - firstPosition;
    } else {
        _CurrentStart.Reset();
        _CurrentEnd = first;
        _PathCount = 0;
        _MoveVec = firstPosition - Position();
    }
    _AnimationDirection = _MoveVec;
    PathNode* last = StepNode(steps, steps.size() - 1);
    // The last point has to be read before steps is moved into _ListPath below.
    _EndPath = last;
    _AllowRun = true;
    _ListPath = std::move(steps);
    // Marks the walk as belonging to the latest request; WalkLastLeg compares the two numbers to
    // decide whether the arrival is reported.
    walkSerial_ = requestSerial_;

    const PointRoadController* endPoint = last->PointRoad();
    NaviatorPointType endType = endPoint ? endPoint->PointType() : NaviatorPointType::None;
    // Drawn afresh at each set-up and kept for the whole walk; a walk to another kind of point
    // resets it to zero.
    _BonusSpeed = endType == NaviatorPointType::Start || endType == NaviatorPointType::End
                      ? Random::Range(kBonusSpeedMin, kBonusSpeedMax)
                      : 0.0f;
}

void MovementOnPath::OnFixedStep() {
    if (!_AllowRun || !_EndPath) return;
    float step = (_MovementSpeed + _BonusSpeed) * Time::fixedDelta;
    // A route with one point goes straight to the last leg, since its first target is also its
    // end.
    if (_CurrentEnd == _EndPath)
        WalkLastLeg(step);
    else
        WalkLeg(step);
}

void MovementOnPath::WalkLastLeg(float step) {
    PathNode* end = _EndPath.Get();
    // Set when the last leg begins, not on arrival, so a request made during this leg already
    // starts from the end point.
    _CurrentNode = end->PointRoad();
    Vec2 v = end->transform().position() - Position();
    _MoveVec = v.Length() <= kNoDirection ? Vec2{} : v.Normalized() * step;
    if (Character* figure = Figure()) figure->CalcDirection(_AnimationDirection);
    // Closer than one step, the character is placed exactly on the point instead of overshooting
    // it. With a step of 0.5, a remaining 0.3 ends the walk now, while exactly 0.5 takes a normal
    // move and ends on the next step.
    if (v.SqrLength() < step * step) {
        transform().SetPosition(end->transform().position());
        _ListPath.reset();
        _AllowRun = false;
        // A walk overtaken by a newer request still finishes, but it must not run that request's
        // callback. The delay by name lets CommandPathFinding cancel an arrival that has not been
        // reported yet.
        if (walkSerial_ == requestSerial_) Invoke(kCompletePath, Time::fixedDelta, [this] { CompletePath(); });
    } else {
        transform().Translate(_MoveVec);
    }
}

void MovementOnPath::WalkLeg(float step) {
    PathNode* target = _CurrentEnd.Get();
    if (!target || !_ListPath) {
        _AllowRun = false;
        return;
    }
    Vec2 targetPosition = target->transform().position();
    Vec2 v = targetPosition - Position();
    float d = v.Length();
    _MoveVec = v.Normalized();
    if (Character* figure = Figure()) figure->CalcDirection(_AnimationDirection);
    // The point is farther than this step reaches, or exactly as far, so the leg goes on. An exact
    // landing turns the corner on the next step, with a distance of zero.
    if (d * d >= step * step) {
        transform().Translate(_MoveVec * step);
        return;
    }
    if (_PathCount + 1 >= static_cast<int>(_ListPath->size())) return;
    PathNode* next = StepNode(*_ListPath, static_cast<size_t>(_PathCount) + 1);
    if (!next) {
        _AllowRun = false;
        return;
    }
    // The index and _CurrentEnd move together; once _CurrentEnd is the route's last point,
    // OnFixedStep switches to WalkLastLeg.
    ++_PathCount;
    _CurrentEnd = next;
    _AnimationDirection = next->transform().position() - targetPosition;
    // What the step did not use up on the old leg carries over onto the new one.
    transform().SetPosition(targetPosition + _AnimationDirection.Normalized() * (step - d));
    ApplyPointEffects(next);
}

void MovementOnPath::ApplyPointEffects(const PathNode* reached) {
    const PointRoadController* point = reached->PointRoad();
    Character* figure = Figure();
    // Without a character or a walkway point there is nothing to apply, and the walk itself goes
    // on.
    if (!point || !figure) return;
    switch (point->PointType()) {
        case NaviatorPointType::Turn:
            figure->OnTurnPoint();
            break;
        case NaviatorPointType::Out:
            figure->ChangeLayer(true);
            break;
        case NaviatorPointType::In:
            figure->ChangeLayer(false);
            break;
        default:
            break;
    }
}

// --- the nearest point -------------------------------------------------------------------------------

Routine MovementOnPath::GetNearestNode(std::function<void()> callBack) {
    // The search is a static routine that owns a Ref, so while suspended it never depends on this
    // object still existing.
    return NearestNodeRoutine(this, std::move(callBack));
}

Routine MovementOnPath::NearestNodeRoutine(Ref<MovementOnPath> self, std::function<void()> callBack) {
    PathFindingSystem* graph = self ? self->_PathFindingSystem.Get() : nullptr;
    if (!graph || graph->ListNode().empty()) {
        // Calls back even without points to search, so a caller waiting on the result is not left
        // hanging.
        if (callBack) callBack();
        co_return;
    }
    // A copy: the graph may rebuild its list while the search waits.
    std::vector<Ref<PathNode>> nodes = graph->ListNode();
    Ref<PathNode> best;
    float bestDistance = 0.0f;
    auto distanceTo = [&self](const PathNode* node) {
        return (node->transform().position() - self->Position()).SqrLength();
    };
    size_t i = 0;
    // Finds the first point that still exists and uses it as the starting best; the second loop
    // continues from the index after it.
    for (; i < nodes.size() && !best; ++i) {
        if (PathNode* node = nodes[i].Get()) {
            best = node;
            bestDistance = distanceTo(node);
            // Updated with each improvement, so while the search is waiting _CurrentNode holds the
            // best point so far and may still change.
            self->_CurrentNode = node->PointRoad();
        }
    }
    int counter = 0;
    for (; i < nodes.size(); ++i) {
        // The wait comes before the eleventh point of a slice. If the first point exists, the
        // search pauses before indices 11, 22, 33 and so on; entries that are gone count too.
        if (++counter >= kNearestSearchSlice) {
            counter = 0;
            co_await NextFrame{};
            // The walker may have been destroyed during the wait, and then neither its fields nor
            // the callback may be touched.
            if (!self) co_return;
        }
        PathNode* node = nodes[i].Get();
        if (!node) continue;
        float distance = distanceTo(node);
        if (distance < bestDistance) {
            best = node;
            bestDistance = distance;
            self->_CurrentNode = node->PointRoad();
        }
    }
    if (callBack) callBack();
}

}  // namespace paw::game
