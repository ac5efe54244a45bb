// A cargo vehicle's arrival, order, queue place and animations.
#include "game/stages/CargoCustomer.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/Constants.h"
#include "game/core/GameManager.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/StageManager.h"
#include "game/stages/Stage6Controller.h"

namespace paw::game {

// Takes a vehicle through its visit: enabling resets it and schedules the drive to the order
// point, OrderProduct hands its order to the stage, and MakeOrderCompleteAction parks it and lets
// the next vehicle in. The stage is looked up at each use, and a step that needs it does nothing
// when the current stage is of another kind. A queue place is recorded on both sides, in the
// vehicle and in the point, and EmptySlot clears both.
Stage6Controller* CargoCustomer::Stage() { return dynamic_cast<Stage6Controller*>(StageManager::Current()); }

void CargoCustomer::OnCreate() {
    Character::OnCreate();
    // Vehicles park close together: their bubbles stack the products upwards.
    if (!customerOrder) customerOrder = CustomerOrder::Make(object(), kOrderEntries, Renderer(), true, {0.0f, 0.95f});
    if (!_CarAnimation) _CarAnimation = object().GetComponentInChildren<CarAnimationController>(true);
}

// Customer's own OnEnable is not called, so a pooled vehicle's order and flags are reset here. A
// stored count of 7 gives this vehicle id 8.
void CargoCustomer::OnEnable() {
    // A vehicle draws no skin: its body takes a colour of its own.
    if (GameManager* gm = GameManager::Instance()) customerId = ++gm->gameData().CurrentStage.CustomerCount;
    object().SetName("Customer" + std::to_string(customerId));
    productOrders.clear();
    _HaveOrder = false;
    _GoToEnd = false;
    _WaitingForProduce = false;
    // Put off by one frame's time because SpawnCustomer sets position, speed, node and path
    // finding only after the pool has returned the vehicle.
    Invoke(kSelectDestination, Time::delta, [this] { SelectDestiation(); });
}

void CargoCustomer::OnDisable() {
    EmptySlot();
    _CurrentPointRoad.Reset();
    _Turn = false;
    Customer::OnDisable();
}

void CargoCustomer::SetTarget(SceneObject* target, CharacterWalkType walkType,
                              std::function<void()> reachToTargetCallback) {
    Character::SetTarget(target, walkType, std::move(reachToTargetCallback));
}

std::string CargoCustomer::VehicleAnimation(const std::string& animName, bool turned) {
    if (animName == Constants::ANIMNAME_IDLE_FRONT) return turned ? "Front_Idle" : "Side_Idle";
    if (animName == "Walk2_Back" || animName == "Walk2_Side" || animName == "Walk2_Front")
        return turned ? "Front_Move" : "Side_Move";
    return animName;
}

void CargoCustomer::SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback) {
    _AnimationName = VehicleAnimation(animName, _Turn);
    _CompleteAnimationCallBack = std::move(finishCallback);
    SkeletonAnimation* s = Skeleton();
    // Name and callback are already stored here; without skeleton data nothing plays and this
    // method never calls the callback.
    if (!s || !s->data()) return;
    // The handler reads the member when it fires, so it runs the callback of the latest
    // SetAnimation call.
    s->SetAnimation(0, _AnimationName, loop, [this] {
        if (_CompleteAnimationCallBack) _CompleteAnimationCallBack();
    });
}

void CargoCustomer::SetCharacterState(game::CharacterState state, SceneObject* target) {
    Customer::SetCharacterState(state, target);
    SkeletonAnimation* s = Skeleton();
    // While the vehicle has an order, a request for Idle ends up as Order, so a parked vehicle
    // keeps counting as one that waits.
    if (s && s->data() && (state == game::CharacterState::Idle || state == game::CharacterState::Order) && _HaveOrder) {
        CharacterState = game::CharacterState::Order;
        SetAnimation(Constants::ANIMNAME_IDLE_FRONT, true, {});
    }
}

void CargoCustomer::SelectDestiation() {
    Stage6Controller* stage = Stage();
    if (!stage || !stage->_CustomerOrderPoint) return;
    SetAnimation(kDriveAnimation, true, {});
    SetTarget(&stage->_CustomerOrderPoint->object(), CharacterWalkType::NormalWalk, [this] { ReachToEmptySlot(); });
}

SceneObject* CargoCustomer::GetEmployeePoint() const {
    Stage6Controller* stage = Stage();
    return stage && stage->_CasherOrderPoint ? &stage->_CasherOrderPoint->object() : nullptr;
}

void CargoCustomer::OrderProduct() {
    Stage6Controller* stage = Stage();
    if (!stage) return;
    productOrders = stage->GetOrderProduct();
    stage->AddOrder(productOrders, this);
    _WaitingForProduce = true;
    if (customerOrder) customerOrder->SetCustomerProduct(productOrders);
    SetCharacterState(game::CharacterState::Order, nullptr);
}

void CargoCustomer::MakeOrderCompleteAction() {
    Stage6Controller* stage = Stage();
    if (!stage) return;
    // Parks before the next vehicle is let in. The flag must be true before SpawnCustomer runs,
    // since it returns at once otherwise.
    stage->SetCargoToWaitingQueue(this);
    _HaveOrder = !productOrders.empty();
    stage->_AllowSpawnCustomer = true;
    stage->SpawnCustomer();
}

void CargoCustomer::EmptySlot() {
    PointRoadController* slot = _CurrentQueueSlot.Get();
    _CurrentQueueSlot.Reset();
    // Only its own claim: the point may already hold the vehicle that moved up behind it.
    if (slot && slot->CurrentCargo() == this) slot->EmptySlot();
}

// Only drives there; the claim on the point is made by SetCargoCustomer, which calls this.
void CargoCustomer::GoToWaitingQueue(PointRoadController* Point) {
    if (!Point) return;
    _CurrentPointRoad = Point;
    SetAnimation(kDriveAnimation, true, {});
    SetTarget(&Point->object(), CharacterWalkType::NormalWalk,
              [this] { SetCharacterState(game::CharacterState::Order, nullptr); });
}

// The body layer switches at once, while the skeleton shows its front only from the next
// SetAnimation on, when VehicleAnimation reads the flag.
void CargoCustomer::SetTurn() {
    _Turn = true;
    if (CarAnimationController* body = _CarAnimation.Get()) body->DoTurn();
}

}  // namespace paw::game
