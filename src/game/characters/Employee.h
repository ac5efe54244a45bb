// Employee: a member of staff — waiter, chef or cashier by CharacterType — and the base of the
// player's own cat. It holds at most one task and carries it out on its own; the stage decides
// which (Employee.cpp: states, animation, layers; Employee_Tasks.cpp: the tasks and production;
// Employee_Rest.cpp: going to rest).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/TextRenderer.h"
#include "engine/sched/Routine.h"
#include "game/characters/Character.h"
#include "game/characters/EmployeeCooldown.h"
#include "game/shop/OrderData.h"
#include "game/shop/ProductSlot.h"
#include "game/shop/TaskDeliveryInfo.h"
#include "game/shop/TaskInfo.h"
#include "game/shop/TaskObjInfo.h"

namespace paw::game {

class Customer;
class PointRoadController;
class ProductController;
class StageController;
struct DeliveryOrderData;

class Employee : public Character {
public:
    static constexpr const char* kCheckTask = "CheckTask";
    /// Seconds of the ring while an order is taken.
    static constexpr float kOrderTime = 1.0f;
    /// Closer than this to the customer's staff point, the order is taken where the figure stands.
    static constexpr float kNearOrderPoint = 0.1f;
    /// How long after arriving at a rest point the figure looks for work.
    static constexpr float kRestCheckDelay = 0.1f;
    /// The carried product's follow offset while the figure shows its back.
    static constexpr float kBackProductOffset = 0.36f;

    std::shared_ptr<OrderData> orderMaking;
    Ref<EmployeeCooldown> cooldownControl;
    bool _NearOrderPosition = false;
    Ref<SceneObject> _OrderPosition;
    Ref<SceneObject> _CookToolPosition;
    Ref<SceneObject> _CoinPosition;
    Ref<TextRenderer> _TxtPrice;
    bool _OnBackSide = false;
    Ref<PointRoadController> _CurrentRestPoint;

    const std::shared_ptr<TaskInfo>& MainTask() const { return _MainTask; }
    NaviatorPointType DestinationPoint() const { return _DestinationPoint; }
    bool IsFree() const { return !_MainTask; }
    /// The product being carried, or null.
    ProductController* CarriedProduct() const;

    // --- overridable operations added by staff, in slot order (enable/disable are the hooks) ---
    virtual bool OrderToCustomer(std::shared_ptr<TaskInfo> customerTask);
    virtual void OrderToCustomer(std::shared_ptr<TaskInfo> customerTask, SceneObject* OrderPoint);
    virtual bool DoDelivery(std::shared_ptr<TaskDeliveryInfo> task);
    virtual void SetCharacterState(game::CharacterState state, bool checkTask, float delay);
    using Character::SetCharacterState;
    virtual void DoIdle();

    // --- tasks ---
    bool MakeProductOrder(std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> orderData);
    bool GetAndDeliveryProduct2(std::shared_ptr<TaskDeliveryInfo> data);
    void GetAndDeliveryProduct(std::shared_ptr<DeliveryOrderData> deliveryData);
    void EmptyTask() { _MainTask.reset(); }
    /// Idle without an animation, then the stage's CharacterAction.
    void CheckTask();
    void GoToRestPoint(const std::vector<Ref<PointRoadController>>& RestPointList, PointRoadController* importance,
                       bool FollowListOrder);

    // --- look ---
    void SetTarget(SceneObject* target, CharacterWalkType walkType,
                   std::function<void()> reachToTargetCallback) override;
    void SetAnimation(const std::string& animName, bool loop, std::function<void()> finishCallback) override;
    /// As the base, with the figure's own _OnBackSide in place of `backSide`: the walking
    /// animation that was just chosen says which side the figure shows.
    void SetCharacterLeftRight(bool isLeftSide, bool backSide) override;
    void SetCooldown(float duration, std::function<void()> finishAction);
    void ShowPriceText(double price);
    void HidePriceTxt();
    void ChangeLayer(bool ToCustomer) override;
    void DoSleep() override;
    /// Waits for the next fixed step, then plays `name` on track 0.
    Routine ChangeAnimation(std::string name, bool loop, std::function<void()> finishCallback);
    void BackProduce();
    void FrontProduce();
    void CalcDirection(Vec2 dir) override;

    /// Production time of one unit of `type` for this figure's role (before an instant finish).
    float ProductionTime(ProductType type) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    /// The drawing order (the customers' rule on their side of the counter) and the carried product.
    void OnFrame() override;

    /// The front/back rule of walking animations for a carried product.
    void ApplyFacingRule(const std::string& animName);
    /// Releases the claimed rest point.
    void LeaveRestPoint();
    /// Arrival at the station: the station starts, the figure works, the unit is made.
    void StartProduction(std::shared_ptr<ProductSlot> slot);
    void FinishProduction(std::shared_ptr<ProductSlot> slot, bool instant);
    void CheckProduct();
    /// Walks to the unit's delivery table, takes the unit and hands it to the stage's delivery.
    void PickUp(std::shared_ptr<DeliveryOrderData> delivery, bool endsTask);
    bool IsMainCharacter() const { return CharacterType == game::CharacterType::MainCharacter; }

    std::shared_ptr<TaskInfo> _MainTask;
    NaviatorPointType _DestinationPoint = NaviatorPointType::None;

private:
    static Routine ChangeAnimationRoutine(Ref<Employee> self, std::string name, bool loop,
                                          std::function<void()> finishCallback);
    /// Walks to `point` (or stays, when within reach) and takes the task's order there.
    bool TakeOrder(std::shared_ptr<TaskInfo> customerTask, SceneObject* point, bool callChef);
    /// The order has been taken (the ring is full).
    void FinishOrder(Ref<Customer> customer, bool callChef);
    void MakeParts();
};

}  // namespace paw::game
