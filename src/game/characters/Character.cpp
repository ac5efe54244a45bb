// Character: wiring, forwarding to the walker, animation, state, facing, walking direction and
// drawing order.
#include "game/characters/Character.h"

#include "game/core/Constants.h"
#include "game/navigation/MovementOnPath.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

// Passes movement orders on to a MovementOnPath walker and turns walking vectors into animations
// and mirroring. Components are looked up on first need and kept in refs, and a call whose
// component is absent does nothing. CalcDirection reduces a vector to a Direction and picks its
// clip, and ApplyDirection plays that clip when the direction changes. The drawing order is
// renewed from the figure's height on each frame, and turning idle hands control to the current
// stage.
void Character::OnCreate() {
    GuidingSystem();
    Renderer();
}

MovementOnPath* Character::GuidingSystem() {
    if (!_GuidingSystem) _GuidingSystem = GetComponent<MovementOnPath>();
    return _GuidingSystem.Get();
}

SkeletonAnimation* Character::Skeleton() {
    if (!skeleton) skeleton = object().GetComponentInChildren<SkeletonAnimation>(true);
    return skeleton.Get();
}

Renderer2D* Character::Renderer() {
    // The skeleton adds its renderer when it is created, which may come after this figure.
    if (!renderer)
        if (SkeletonAnimation* s = Skeleton()) renderer = &s->renderer();
    return renderer.Get();
}

void Character::OnFrame() {
    // The order depends on the figure's height, so it must be set again as the figure walks.
    if (Renderer2D* r = Renderer()) r->sortingOrder = StaffSideSortingOrder(Height(), _Layer);
}

void Character::SetSpeed(float speed) {
    if (MovementOnPath* walker = GuidingSystem()) walker->SetMovementSpeed(speed);
}

void Character::SetPathFindingSystem(PathFindingSystem* system) {
    if (MovementOnPath* walker = GuidingSystem()) walker->SetPathFindingSystem(system);
}

// A null object, or one without a sprite renderer, clears the product.
void Character::SetProduct(SceneObject* obj) { _Product = obj ? obj->GetComponent<SpriteRenderer>() : nullptr; }

SceneObject* Character::GetProductPoint() const {
    SceneObject* point = ProductPoint.Get();
    return point ? point : &object();
}

void Character::SetTarget(SceneObject* target, CharacterWalkType walkType,
                          std::function<void()> reachToTargetCallback) {
    if (MovementOnPath* walker = GuidingSystem()) walker->SetTarget(target, walkType, std::move(reachToTargetCallback));
}

void Character::SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback) {
    SkeletonAnimation* s = Skeleton();
    // Without skeleton data the request is dropped, and finishCallback with it, so callers can't
    // count on being called back.
    if (s && s->data()) s->SetAnimation(0, animName, loop, std::move(finishCallback));
}

void Character::SetCharacterState(game::CharacterState state, SceneObject* /*target*/) {
    // A figure that is already idle does not play its animation again or notify the stage a second
    // time.
    if (state == CharacterState) return;
    // Stored before the stage is told, so the stage sees the new state and can change it again
    // from within CharacterAction.
    CharacterState = state;
    if (state == game::CharacterState::Idle || state == game::CharacterState::Order)
        SetAnimation(Constants::ANIMNAME_IDLE_FRONT, true, {});
    // A figure that turns idle tells the running stage, which decides what it does next.
    if (state == game::CharacterState::Idle)
        if (StageController* stage = StageManager::Current()) stage->CharacterAction(this);
}

void Character::SetCharacterLeftRight(bool isLeftSide, bool backSide) {
    // Front views face left and back views right, so a flip is needed when exactly one argument is
    // true. ApplyDirection passes true first for right-hand directions: Right gives true and
    // false, mirrored; TopRight gives true and true, not mirrored.
    if (SkeletonAnimation* s = Skeleton()) s->mirrored = isLeftSide != backSide;
}

// Nothing is played here. Passing None makes the next real direction count as a change, so
// ApplyDirection starts its animation.
void Character::SetDirectionWalk(Direction currentDirection, CharacterWalkType walkType) {
    CurrentDirection = currentDirection;
    WalkType = walkType;
}

void Character::CalcDirection(Vec2 dir) {
    Direction direction = DirectionOf(dir);
    ApplyDirection(direction, BaseWalkAnimation(direction, WalkType));
}

void Character::ApplyDirection(Direction direction, const char* animation) {
    // A figure that stops keeps its last walking clip until something else sets one. A new walk
    // type with the same direction does not change the clip either.
    if (direction == Direction::None || direction == CurrentDirection) return;
    CurrentDirection = direction;
    SetAnimation(animation, true, {});
    switch (direction) {
        // Straight up and down keep the mirroring of the previous leg.
        case Direction::Top:
        case Direction::Bottom:
            break;
        default: {
            // The skeletons are drawn facing left, their back views facing right.
            bool rightHand = direction == Direction::Right || direction == Direction::TopRight ||
                             direction == Direction::BottomRight;
            bool backSide = direction == Direction::TopLeft || direction == Direction::TopRight;
            SetCharacterLeftRight(rightHand, backSide);
        }
    }
}

Direction Character::DirectionOf(Vec2 dir) {
    // Hundredths, truncated toward zero: a leg that drifts by less than 0.01 counts as straight.
    int ix = static_cast<int>(dir.x * 100.0f);
    // For example, (0.5, -0.004) gives 50 and 0, which is Right, while (0.3, 0.3) gives 30 and 30,
    // which is TopRight. Positive y is up.
    int iy = static_cast<int>(dir.y * 100.0f);
    if (ix > 0) return iy > 0 ? Direction::TopRight : (iy == 0 ? Direction::Right : Direction::BottomRight);
    if (ix < 0) return iy > 0 ? Direction::TopLeft : (iy == 0 ? Direction::Left : Direction::BottomLeft);
    return iy > 0 ? Direction::Top : (iy == 0 ? Direction::None : Direction::Bottom);
}

const char* Character::BaseWalkAnimation(Direction direction, CharacterWalkType walkType) {
    bool normal = walkType == CharacterWalkType::NormalWalk;
    switch (direction) {
        case Direction::Top:
            return normal ? Constants::ANIMNAME_WALK_BACK_UPDOWN : Constants::ANIMNAME_CARRYFOOD_BACK;
        case Direction::TopLeft:
        case Direction::TopRight:
            return normal ? Constants::ANIMNAME_WALK_BACK_SIDE : Constants::ANIMNAME_CARRYFOOD_SIDE;
        case Direction::Bottom:
            // Walking down has one clip here, whether or not the figure carries something.
            return Constants::ANIMNAME_WALK_FRONT_UPDOWN;
        default:
            return normal ? Constants::ANIMNAME_WALK_FRONT_SIDE : Constants::ANIMNAME_CARRYFOOD_SIDE;
    }
}

// Differs from BaseWalkAnimation in two ways: the upper diagonals share the sideways clips, and
// walking down has a carrying clip of its own.
const char* Character::StaffWalkAnimation(Direction direction, CharacterWalkType walkType) {
    bool normal = walkType == CharacterWalkType::NormalWalk;
    switch (direction) {
        case Direction::Top:
            return normal ? Constants::ANIMNAME_WALK_BACK_UPDOWN : Constants::ANIMNAME_CARRYFOOD_BACK;
        case Direction::Bottom:
            return normal ? Constants::ANIMNAME_WALK_FRONT_SIDE : Constants::ANIMNAME_CARRYFOOD_FRONT;
        default:
            return normal ? Constants::ANIMNAME_WALK_FRONT_SIDE : Constants::ANIMNAME_CARRYFOOD_SIDE;
    }
}

// A figure standing higher gets a lower order: if kOrderPerUnit were 100, a y of 1.5 would take
// off 150. The product is truncated toward zero, so very small height differences can give the
// same order.
int Character::StaffSideSortingOrder(float y, int layer) {
    return kStaffSideOrder - static_cast<int>(y * static_cast<float>(kOrderPerUnit)) - layer;
}

int Character::CustomerSideSortingOrder(float y, int layer) {
    // The layer is added here but subtracted on the staff side, so a larger layer raises the order
    // of customers and lowers that of staff.
    return kCustomerSideOrder - static_cast<int>(y * static_cast<float>(kOrderPerUnit)) + layer;
}

float Character::Height() const { return transform().position().y; }

}  // namespace paw::game
