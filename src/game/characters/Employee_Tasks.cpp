// A member of staff's tasks: taking an order, making a unit at a station, and picking units up from
// the delivery tables.
#include <algorithm>
#include <typeinfo>

#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/audio/GameAudioManager.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/DeliveryOrderData.h"
#include "game/shop/PointRoadController.h"
#include "game/shop/ProductController.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"
#include "game/stations/ToolScissors.h"

namespace paw::game {

// Takes staff through their work: orders, production and pick-ups. A job usually checks that the
// employee is free, gives up the rest point, stores the task in _MainTask and calls SetTarget; the
// rest of the job runs in the callback on arrival, and for orders and production again when the
// cooldown ends. SetTarget also records the station or order point, which production later reads
// back to switch the tool on and off. Finished units and picked-up deliveries are handed to the
// current stage, which decides what follows.
void Employee::SetTarget(SceneObject* target, CharacterWalkType walkType, std::function<void()> reachToTargetCallback) {
    // The destination is noted before the walker gets the request: a figure already standing on
    // the point arrives at once, and what it does there (start the station, walk on) must find
    // this destination, not overwrite a later one.
    if (PointRoadController* point = target ? target->GetComponent<PointRoadController>() : nullptr) {
        point->DeactivatedTool();
        // Points of any other type leave both remembered positions and the destination type as
        // they were.
        if (point->PointType() == NaviatorPointType::Obj) {
            _CookToolPosition = target;
            _DestinationPoint = NaviatorPointType::Obj;
        } else if (point->PointType() == NaviatorPointType::Order) {
            _OrderPosition = target;
            _DestinationPoint = NaviatorPointType::Order;
        }
    }
    Character::SetTarget(target, walkType, std::move(reachToTargetCallback));
}

bool Employee::OrderToCustomer(std::shared_ptr<TaskInfo> customerTask) {
    // Read out before the call below, because the order in which arguments are evaluated is not
    // fixed and customerTask is moved from there.
    Customer* customer = customerTask ? customerTask->_MainCustomer.Get() : nullptr;
    return TakeOrder(std::move(customerTask), customer ? customer->GetEmployeePoint() : nullptr,
                     CharacterType == game::CharacterType::Casher);
}

void Employee::OrderToCustomer(std::shared_ptr<TaskInfo> customerTask, SceneObject* OrderPoint) {
    TakeOrder(std::move(customerTask), OrderPoint, false);
}

// Returns false with nothing changed when the employee is busy or the customer is gone. On success
// the customer is marked as waiting at once, before the employee has walked over.
bool Employee::TakeOrder(std::shared_ptr<TaskInfo> customerTask, SceneObject* point, bool callChef) {
    // A cashier carrying a unit to its customer holds no task, but is not free for an order: the
    // walk to the counter would replace the delivery and the unit would never arrive.
    if (_MainTask || CarriedProduct() || !customerTask) return false;
    Customer* customer = customerTask->_MainCustomer.Get();
    if (!customer) return false;
    LeaveRestPoint();
    _MainTask = customerTask;
    SetCharacterState(game::CharacterState::Order, false, 0.0f);
    customer->SetCharacterState(game::CharacterState::Order, nullptr);
    customer->_WaitingForProduce = true;
    // The walk and the cooldown both outlast this call, so the callbacks hold a Ref that
    // FinishOrder checks again instead of a bare pointer.
    Ref<Customer> who(customer);
    auto take = [this, who, callChef] {
        DoIdle();
        SetCooldown(kOrderTime, [this, who, callChef] { FinishOrder(who, callChef); });
    };
    // With no point, or one within kNearOrderPoint, the order is taken on the spot without a walk.
    if (!point || (point->transform().position() - transform().position()).Length() <= kNearOrderPoint)
        take();
    else
        SetTarget(point, CharacterWalkType::NormalWalk, take);
    return true;
}

void Employee::FinishOrder(Ref<Customer> customer, bool callChef) {
    if (Customer* c = customer.Get()) {
        c->OrderProduct();
        c->MakeOrderCompleteAction();
        c->_WaitingOnOrder = false;
    }
    // Dropped even if the customer has gone; otherwise TakeOrder and the other entry points would
    // keep refusing this employee.
    _MainTask.reset();
    GameAudioManager::PlayWithNya(AudioType::TakeOrder);
    if (callChef)
        if (StageController* stage = StageManager::Current()) stage->RequestChef();
    // Any pending check is cancelled first so that a single one is left, and it runs after a
    // frame's time, outside the cooldown's own action.
    CancelInvoke(kCheckTask);
    Invoke(kCheckTask, Time::delta, [this] { CheckTask(); });
}

// Needs an idle employee without a task, and changes nothing when it refuses. On success the slot
// names this employee until FinishProduction releases it, and the order is marked as in
// production.
bool Employee::MakeProductOrder(std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> orderData) {
    if (CharacterState != game::CharacterState::Idle || _MainTask || !slot || !orderData) return false;
    LeaveRestPoint();
    _MainTask = orderData;
    slot->employee = this;
    if (orderData->_OrderData) orderData->_OrderData->state = OrderState::InProduction;
    orderMaking = orderData->_OrderData;
    SetCharacterState(game::CharacterState::Work, false, 0.0f);
    _OrderPosition.Reset();
    // Must be cleared before SetTarget, which stores the new station here. Clearing it afterwards
    // would leave StartProduction with no tool to switch on.
    _CookToolPosition.Reset();
    _Product.Reset();
    SetTarget(slot->productPoint.Get(), CharacterWalkType::NormalWalk, [this, slot] { StartProduction(slot); });
    return true;
}

// The stage's base time is multiplied by its factor and divided by the speed attribute for this
// kind of staff: base 4, factor 0.5 and speed 2 give 1 second. Without a stage the result is 0.
float Employee::ProductionTime(ProductType type) const {
    StageController* stage = StageManager::Current();
    float base = stage ? stage->ProductTime(type) : 0.0f;
    float factor = 1.0f;
    if (stage) factor = stage->TimeFactorOf(type);
    CosmeticAttribute speed = CosmeticAttribute::EmployeeProductionSpeed;
    switch (CharacterType) {
        case game::CharacterType::MainCharacter:
            speed = CosmeticAttribute::MainCharacterProductionSpeed;
            break;
        case game::CharacterType::Chef:
            speed = CosmeticAttribute::ChefProductionSpeed;
            break;
        case game::CharacterType::Casher:
            speed = CosmeticAttribute::CasherProductionSpeed;
            break;
        default:
            break;
    }
    float divisor = GameUtilities::CosmeticAttributeValue(speed);
    // A speed of zero or less counts as no bonus, which also keeps the division from running on
    // zero.
    return divisor > 0.0f ? base * factor / divisor : base * factor;
}

// Runs on arrival at the station: switches the tool on, turns the figure towards its work, then
// either finishes at once or starts the cooldown that ends in FinishProduction.
void Employee::StartProduction(std::shared_ptr<ProductSlot> slot) {
    if (SceneObject* tool = _CookToolPosition.Get())
        if (auto* point = tool->GetComponent<PointRoadController>()) {
            // Only the scissors themselves are drawn above their user: the tools derived from
            // them (the pen) start as any other station.
            CookToolController* station = point->CookTool();
            // typeid compares the exact class, where a dynamic_cast would accept derived tools
            // too. The null test has to come first, as typeid throws on a dereferenced null
            // pointer.
            if (station && typeid(*station) == typeid(ToolScissors))
                static_cast<ToolScissors*>(station)->Activated(Renderer());
            else
                point->ActivatedTool();
        }
    switch (slot->productDirection) {
        case Direction::Left:
        case Direction::Right:
            SetAnimation(Constants::ANIMNAME_COOK_SIDE, true, {});
            // Left and right share one animation and differ only by mirroring. It is set after
            // SetAnimation because the main character's version applies a facing rule of its own.
            if (SkeletonAnimation* s = Skeleton()) s->mirrored = slot->productDirection == Direction::Left;
            break;
        case Direction::Top:
            SetAnimation(Constants::ANIMNAME_COOK_BACK, true, {});
            break;
        case Direction::Bottom:
            SetAnimation(Constants::ANIMNAME_COOK_FRONT, true, {});
            break;
        default:
            break;
    }
    if (IsMainCharacter()) {
        // The attribute is a fraction turned into whole percent, with the rest cut off: 0.25 gives
        // 25 and 0.125 gives 12. A draw below that number skips the cooldown.
        int rate = static_cast<int>(
            GameUtilities::CosmeticAttributeValue(CosmeticAttribute::MainInstaCompleteDishRate) * 100.0f);
        if (Random::Range(0, 100) < rate) {
            FinishProduction(slot, true);
            return;
        }
    }
    SetCooldown(ProductionTime(slot->productType), [this, slot] { FinishProduction(slot, false); });
}

// Prices the unit, takes one from the pool and puts it in the employee's hands, frees the slot and
// passes the unit to the stage. `instant` only affects whether the price is shown.
void Employee::FinishProduction(std::shared_ptr<ProductSlot> slot, bool instant) {
    StageController* stage = StageManager::Current();
    const ProductType type = slot->productType;
    double value = stage ? stage->ProductCost(type) : 0.0;
    // A cost of 10 with a factor of 1.5 makes a unit worth 15; without a stage it is worth 0.
    if (stage) value *= static_cast<double>(stage->CostFactorOf(type));

    if (SceneObject* tool = _CookToolPosition.Get())
        if (auto* point = tool->GetComponent<PointRoadController>()) point->DeactivatedTool();
    GameAudioManager::Play(AudioType::FinishItem);
    SetCharacterState(game::CharacterState::Delivery, false, 0.0f);
    // Stays null if there is no pool manager; the slot is released and the stage is told all the
    // same.
    SceneObject* unit = nullptr;
    if (ObjectPoolManager* pools = ObjectPoolManager::Instance()) unit = pools->GetObjectFromPool("Product", &object());
    ProductController* controller = unit ? unit->GetComponent<ProductController>() : nullptr;
    if (controller) {
        controller->transform().SetLocalPosition({});
        controller->SetProductData(type, false, GetProductPoint(), value);
    }
    bool withCashiers = stage && !stage->CurrentCashers().empty();
    // The price shows above the maker when no cashier works on this stage, and for an instant dish
    // even when one does.
    if (instant || !withCashiers)
        ShowPriceText(value);
    else
        HidePriceTxt();
    SetProduct(unit);
    GameAudioManager::Play(AudioType::FinishItem);
    // Released before the stage is called, so whatever the stage starts from there already sees
    // the slot as free.
    slot->employee.Reset();
    if (stage) stage->DeliveryProduct(orderMaking, this, unit);
}

// The pick-up as a task: refused while another task or a unit is in hand, and _MainTask stays set
// until the unit has been collected.
bool Employee::GetAndDeliveryProduct2(std::shared_ptr<TaskDeliveryInfo> data) {
    if (_MainTask || CarriedProduct() || !data || !data->_DeliveryOrderData) return false;
    LeaveRestPoint();
    _MainTask = data;
    PickUp(data->_DeliveryOrderData, true);
    return true;
}

// The pick-up without a task: it checks only for null, so the caller must know that the employee
// is free.
void Employee::GetAndDeliveryProduct(std::shared_ptr<DeliveryOrderData> deliveryData) {
    if (deliveryData) PickUp(std::move(deliveryData), false);
}

// The callback shares ownership of the delivery, which therefore lives through the walk.
// `endsTask` is true only when the caller has set _MainTask for this pick-up.
void Employee::PickUp(std::shared_ptr<DeliveryOrderData> delivery, bool endsTask) {
    SetCharacterState(game::CharacterState::Delivery, false, 0.0f);
    SceneObject* getPoint = delivery->deliverySlot ? delivery->deliverySlot->getPoint.Get() : nullptr;
    SetTarget(getPoint, CharacterWalkType::CarryFoodWalk, [this, delivery, endsTask] {
        // The table's place is freed on arrival and not when the walk starts, so no other unit is
        // given the place while this one still lies there.
        if (delivery->deliverySlot) delivery->deliverySlot->_BeEmpty = true;
        if (SceneObject* unit = delivery->product.Get())
            if (auto* controller = unit->GetComponent<ProductController>())
                controller->SetParent(GetProductPoint(), GetProductPoint());
        if (StageController* stage = StageManager::Current())
            stage->DeliveryProduct(delivery->orderData, this, delivery->product.Get());
        // Cleared last, so the employee still counts as busy during the stage's call.
        if (endsTask) _MainTask.reset();
    });
}

// Sets the task without looking at the current one, and leaves the collecting itself to the
// stage's DoCasherDeliveryAction on arrival.
bool Employee::DoDelivery(std::shared_ptr<TaskDeliveryInfo> task) {
    if (!task || !task->_DeliveryOrderData) return false;
    _MainTask = task;
    SceneObject* getPoint =
        task->_DeliveryOrderData->deliverySlot ? task->_DeliveryOrderData->deliverySlot->getPoint.Get() : nullptr;
    SetTarget(getPoint, CharacterWalkType::NormalWalk, [this, task] {
        if (StageController* stage = StageManager::Current()) stage->DoCasherDeliveryAction(this, task);
    });
    return true;
}

}  // namespace paw::game
