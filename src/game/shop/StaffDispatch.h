// StaffDispatch: the work waiting for the staff of a running stage — the order-taking, production
// and delivery queues — with the offer of a task to free staff and the search for a production
// task whose product has a free place.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/sched/Routine.h"
#include "game/core/Enums.h"
#include "game/shop/TaskDeliveryInfo.h"
#include "game/shop/TaskInfo.h"
#include "game/shop/TaskObjInfo.h"

namespace paw::game {

class Employee;
struct ProductSlot;
struct StageProductConfigData;
class StaffRoster;

class StaffDispatch {
public:
    using SlotCallback = std::function<void(std::shared_ptr<ProductSlot>, std::shared_ptr<TaskObjInfo>)>;
    /// Which waiting production task of a product a search may hand out, or null.
    using TaskFinder = std::function<std::shared_ptr<TaskObjInfo>(ProductType)>;
    /// A free open place of a product, or null.
    using SlotFinder = std::function<std::shared_ptr<ProductSlot>(ProductType)>;

    // --- the queues ---
    const std::deque<std::shared_ptr<TaskInfo>>& OrderTasks() const { return orderTasks_; }
    const std::deque<std::shared_ptr<TaskObjInfo>>& ProductionTasks() const { return productionTasks_; }
    const std::deque<std::shared_ptr<TaskDeliveryInfo>>& DeliveryTasks() const { return deliveryTasks_; }
    void QueueOrderTask(std::shared_ptr<TaskInfo> task) { orderTasks_.push_back(std::move(task)); }
    void QueueProductionTask(std::shared_ptr<TaskObjInfo> task) { productionTasks_.push_back(std::move(task)); }
    void QueueDeliveryTask(std::shared_ptr<TaskDeliveryInfo> task) { deliveryTasks_.push_back(std::move(task)); }
    /// Drops every waiting production task (the orders stay).
    void ClearProductionTasks() { productionTasks_.clear(); }
    void Clear();

    // --- handing out ---
    /// The first waiting order-taking task offered to `staff`; it leaves the queue when accepted.
    /// False when the queue is empty or `staff` refuses.
    bool OfferOrderTask(Employee& staff);
    /// The same for the first waiting delivery task.
    bool OfferDeliveryTask(Employee& staff);
    /// The first waiting production task of `product`, or null.
    std::shared_ptr<TaskObjInfo> FindProductionTask(ProductType product) const;
    /// `staff` accepts making `task` at `slot`; the task leaves the queue then. False on refusal.
    bool TakeProductionTask(Employee* staff, const std::shared_ptr<ProductSlot>& slot,
                            const std::shared_ptr<TaskObjInfo>& task);

    // --- routines (run by the stage, which outlives them) ---
    /// Offers `task` to the members of `list` in order (a frame's wait before every fifth);
    /// `callBack` hears whether one accepted. While `roster` has cashiers (looked at when the offer
    /// starts) only cashiers take order-taking and delivery tasks.
    static Routine OfferTask(std::vector<Ref<Employee>> list, std::shared_ptr<TaskInfo> task, const StaffRoster& roster,
                             std::function<void(bool)> callBack);
    /// The products in table order: the first with a waiting production task and a free place
    /// answers (slot, task); a frame passes when five products have been looked at and the last
    /// had a task but no place; (none, none) when there is nothing.
    Routine FindWaitingTask(const std::vector<StageProductConfigData>& products, SlotFinder slotOf,
                            SlotCallback CallBack);
    /// The products in table order: the first that `find` has a task for and that has a free
    /// place answers (slot, task); a frame passes after every five products with a task but no
    /// free place; (none, none) when there is nothing.
    static Routine FindSlotForTask(const std::vector<StageProductConfigData>& products, TaskFinder find,
                                   SlotFinder slotOf, SlotCallback CallBack);

private:
    std::deque<std::shared_ptr<TaskInfo>> orderTasks_;
    std::deque<std::shared_ptr<TaskObjInfo>> productionTasks_;
    std::deque<std::shared_ptr<TaskDeliveryInfo>> deliveryTasks_;
};

}  // namespace paw::game
