// Stage6Controller: the cargo stage. Vehicles drive up one at a time to a single order point, a
// cashier takes a large order, and the vehicle parks in a waiting queue. Orders are served one at
// a time, first come first served: the chefs and the main character make every unit of the current
// order and put it on a delivery table; cashiers load the units onto the vehicle; when the last
// one has arrived the vehicle leaves and the queue moves up.
//
// Split over two sources: Stage6Controller.cpp (vehicles, orders, the queue, making) and
// Stage6Controller_Delivery.cpp (the units' way from the maker to the vehicle).
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "game/shop/StageController.h"
#include "game/stages/OrderDataMulti.h"

namespace paw::game {

class CargoCustomer;

class Stage6Controller : public StageController {
public:
    /// Seconds before the queue starts moving up, and between two points moving up.
    static constexpr float kQueueStartWait = 0.5f;
    static constexpr float kQueueStepWait = 0.25f;
    /// Products one order holds at most.
    static constexpr int kMostProducts = 5;

    // --- template ---
    /// Where an arriving vehicle stops to order.
    Ref<PointRoadController> _CustomerOrderPoint;
    /// Where the cashier stands to take a vehicle's order.
    Ref<PointRoadController> _CasherOrderPoint;
    /// The waiting queue's parking places, head first.
    std::vector<Ref<PointRoadController>> _QueuePointList;

    // --- while the stage runs (not saved) ---
    std::deque<std::shared_ptr<OrderDataMulti>> _QueueOrder;
    std::shared_ptr<OrderDataMulti> _CurrentOrder;
    bool _AllowSpawnCustomer = true;

    // --- overrides, in slot order ---
    /// As the common stage, except that more customers only let more vehicles queue.
    void LoadStageUpgradeAttributes() override;
    /// The first unit of the current order waiting for a maker whose product has a free place.
    std::shared_ptr<OrderData> GetNextOrder(std::shared_ptr<ProductSlot>& slot) override;
    /// One vehicle at a time drives up to order.
    void SpawnCustomer() override;
    void UpgradeStage(const StageUpgradeConfigData& upgrade) override;
    /// A vehicle's order: up to five products with open places, several units each.
    std::map<ProductType, int> GetOrderProduct() override;
    /// Makers are called by the order queue here.
    void RequestChef() override {}
    void CharacterAction(Character* source) override;
    /// The common search over the current order's waiting units; none without a current order.
    Routine GetProductSlot(SlotCallback CallBack) override;
    void RequestTask(Employee* staff) override;
    void DeliveryProduct(std::shared_ptr<OrderData> orderData, Employee* employee, SceneObject* product) override;

    // --- orders ---
    using StageController::AddOrder;
    /// Queues the vehicle's whole order and makes it current when none is.
    void AddOrder(const std::map<ProductType, int>& order, CargoCustomer* cargo);
    void CheckCurrentOrder();
    void NextOrder();
    void CallChef();
    /// Hands units of the current order to the idle chefs without a task, in list order; a chef
    /// that gets none goes to rest.
    Routine GiveTaskToChef();
    /// Hands units to each of `listFreeChef`; one that gets none stays where it is.
    Routine GiveTaskToChef(std::vector<Ref<Employee>> listFreeChef);

    // --- the queue ---
    /// The first queue point without a vehicle takes `cargo`; with every point taken it stays.
    void SetCargoToWaitingQueue(CargoCustomer* cargo);
    /// Moves the queue up, head first.
    Routine UpdateWaitingQueue();
    std::shared_ptr<DeliverySlot> GetEmptyDeliverySlot();

    /// Whether `staff` accepts making `task` at `slot`; the task leaves the current order then.
    bool TakeCargoTask(Employee* staff, const std::shared_ptr<ProductSlot>& slot,
                       const std::shared_ptr<TaskObjInfo>& task);

protected:
    /// The vehicle of the current order, or null.
    CargoCustomer* CurrentCargo() const;
    /// A cashier has carried a unit to `slot`: payment, and the vehicle's order shrinks.
    void LoadUnit(Employee* cashier, CargoCustomer* cargo, ProductType type, SceneObject* product,
                  std::shared_ptr<CustomerSlot> slot);
    /// The vehicle has everything: it leaves, the next order becomes current, the queue moves up.
    void SendAway(CargoCustomer* cargo, const std::shared_ptr<CustomerSlot>& slot);
};

}  // namespace paw::game
