// Character: the base of every figure that walks in a shop — its animation, facing, drawing
// order, carried product and behaviour state, and the hand-off of walk requests to its walker.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Enums.h"

namespace paw::game {

class MovementOnPath;
class PathFindingSystem;

class Character : public Behaviour {
public:
    /// Drawing order per world unit of height.
    static constexpr int kOrderPerUnit = 40;
    /// Base of the drawing order on the staff side of the counter and on the customers' side.
    static constexpr int kStaffSideOrder = 525;
    static constexpr int kCustomerSideOrder = 500;

    // The member names repeat the type names, so the types are spelled game::… inside the class.
    game::CharacterType CharacterType = game::CharacterType::MainCharacter;
    game::CharacterState CharacterState = game::CharacterState::None;
    /// The direction whose walking animation plays; None after each new walk request.
    Direction CurrentDirection = Direction::None;
    CharacterWalkType WalkType = CharacterWalkType::None;
    /// Where a carried product is attached and which it follows.
    Ref<SceneObject> ProductPoint;
    /// Looked up in this object and its children when the figure is created, if not wired.
    Ref<SkeletonAnimation> skeleton;
    /// Places the figure in depth; the skeleton's renderer unless wired.
    Ref<Renderer2D> renderer;
    /// The carried product's picture, or none.
    Ref<SpriteRenderer> _Product;
    /// Handed out by the stage so that figures at one height keep a stable order.
    int _Layer = 0;
    /// The walker on this object; looked up when the figure is created, if not wired.
    Ref<MovementOnPath> _GuidingSystem;

    void SetLayer(int layer) { _Layer = layer; }
    void SetSpeed(float speed);
    void SetPathFindingSystem(PathFindingSystem* system);
    /// `obj`'s sprite renderer becomes the carried product; none for none.
    void SetProduct(SceneObject* obj);
    /// ProductPoint, or the figure itself when the template names none.
    SceneObject* GetProductPoint() const;

    // --- overridable operations, in slot order (creation and enabling are OnCreate/OnEnable) ---
    virtual void SetTarget(SceneObject* target, CharacterWalkType walkType,
                           std::function<void()> reachToTargetCallback);
    /// On track 0; `finishCallback` runs at the end of every cycle.
    virtual void SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback);
    virtual void SetCharacterState(game::CharacterState state, SceneObject* target);
    /// Turned to face the other way exactly when isLeftSide differs from backSide.
    virtual void SetCharacterLeftRight(bool isLeftSide, bool backSide);
    /// Run when a member of staff has taken this figure's order.
    virtual void MakeOrderCompleteAction() {}
    virtual void SetDirectionWalk(Direction currentDirection, CharacterWalkType walkType);
    virtual void DoSleep() {}
    /// Picks the walking direction and animation from the current leg's direction.
    virtual void CalcDirection(Vec2 dir);

    // --- what the walker reports from the points it heads for ---
    /// The next point turns a cargo vehicle; other figures do not turn.
    virtual void OnTurnPoint() {}
    /// The next point crosses the counter (true: into the customers' side); only staff change
    /// their layer.
    virtual void ChangeLayer(bool /*ToCustomer*/) {}

    // --- the rules, for the figures that override the operations above ---
    /// The direction a leg vector selects; None for a vector under 0.01 in both components.
    static Direction DirectionOf(Vec2 dir);
    /// Walking animations of customers and of staff for a direction and walk type.
    static const char* BaseWalkAnimation(Direction direction, CharacterWalkType walkType);
    static const char* StaffWalkAnimation(Direction direction, CharacterWalkType walkType);
    /// Sorting orders at height `y`.
    static int StaffSideSortingOrder(float y, int layer);
    static int CustomerSideSortingOrder(float y, int layer);

protected:
    /// Wires what the template left out.
    void OnCreate() override;
    /// The drawing order; figures with another rule override it.
    void OnFrame() override;

    /// Starts `animation` and sets the facing for `direction` unless it is the current one
    /// (None changes nothing).
    void ApplyDirection(Direction direction, const char* animation);
    /// The figure's height on screen.
    float Height() const;

    /// The wired parts, looked up on first use when the template left them out (a figure built
    /// in code may get its walker or skeleton after the figure itself).
    MovementOnPath* GuidingSystem();
    SkeletonAnimation* Skeleton();
    Renderer2D* Renderer();
};

}  // namespace paw::game
