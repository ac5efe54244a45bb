/*
 * Matches waiting work with workers and takes a task off its queue once a worker has accepted it,
 * so a refusal leaves the queue as it was. Order and delivery tasks are offered from the front;
 * production tasks are looked up by product, paired with a slot and erased by pointer. The search
 * routines answer through a callback and remove nothing themselves: a found task stays queued
 * until TakeProductionTask gets it accepted. They give up a frame during long searches, so the
 * queues can change while one is running.
 */
#include "game/shop/StaffDispatch.h"

#include <algorithm>

#include "game/characters/Employee.h"
#include "game/core/config/StageConfigData.h"
#include "game/shop/ProductSlot.h"
#include "game/shop/StaffRoster.h"

namespace paw::game {

void StaffDispatch::Clear() {
    orderTasks_.clear();
    productionTasks_.clear();
    deliveryTasks_.clear();
}

// The empty test comes first because front() on an empty deque is undefined. A refused front task
// is not skipped: the tasks behind it wait until it is accepted.
bool StaffDispatch::OfferOrderTask(Employee& staff) {
    if (orderTasks_.empty() || !staff.OrderToCustomer(orderTasks_.front())) return false;
    orderTasks_.pop_front();
    return true;
}

bool StaffDispatch::OfferDeliveryTask(Employee& staff) {
    if (deliveryTasks_.empty() || !staff.GetAndDeliveryProduct2(deliveryTasks_.front())) return false;
    deliveryTasks_.pop_front();
    return true;
}

std::shared_ptr<TaskObjInfo> StaffDispatch::FindProductionTask(ProductType product) const {
    auto task = std::find_if(productionTasks_.begin(), productionTasks_.end(),
                             [product](const std::shared_ptr<TaskObjInfo>& t) { return t->_ProductType == product; });
    return task == productionTasks_.end() ? nullptr : *task;
}

bool StaffDispatch::TakeProductionTask(Employee* staff, const std::shared_ptr<ProductSlot>& slot,
                                       const std::shared_ptr<TaskObjInfo>& task) {
    if (!staff || !slot || !staff->MakeProductOrder(slot, task)) return false;
    // The queue is searched after the acceptance, so no iterator is held across the call into the
    // worker. A task that is no longer queued still counts as taken.
    auto it = std::find(productionTasks_.begin(), productionTasks_.end(), task);
    if (it != productionTasks_.end()) productionTasks_.erase(it);
    return true;
}

// The list is a copy because the routine can be suspended while the roster changes. The cashier
// test is made once, before the first wait.
Routine StaffDispatch::OfferTask(std::vector<Ref<Employee>> list, std::shared_ptr<TaskInfo> task,
                                 const StaffRoster& roster, std::function<void(bool)> callBack) {
    const bool withCashiers = !roster.Cashers().empty();
    for (size_t i = 0; i < list.size(); ++i) {
        if ((i + 1) % 5 == 0) co_await NextFrame{};
        Employee* candidate = list[i].Get();
        if (!candidate) continue;
        bool accepted = false;
        if (!withCashiers) {
            accepted = candidate->OrderToCustomer(task);
        } else if (candidate->CharacterType == CharacterType::Casher) {
            // The cast is unchecked and relies on the type tag. Other task types are accepted by
            // nobody while there are cashiers.
            if (task->_TaskType == TaskType::DeliveryTask)
                accepted = candidate->GetAndDeliveryProduct2(std::static_pointer_cast<TaskDeliveryInfo>(task));
            else if (task->_TaskType == TaskType::OrderTask)
                accepted = candidate->OrderToCustomer(task);
        }
        if (accepted) {
            if (callBack) callBack(true);
            co_return;
        }
    }
    if (callBack) callBack(false);
}

Routine StaffDispatch::FindWaitingTask(const std::vector<StageProductConfigData>& products, SlotFinder slotOf,
                                       SlotCallback CallBack) {
    int examined = 0;
    for (const auto& row : products) {
        auto task = std::find_if(productionTasks_.begin(), productionTasks_.end(),
                                 [&](const std::shared_ptr<TaskObjInfo>& t) { return t->_ProductType == row.product; });
        ++examined;
        if (task == productionTasks_.end()) continue;
        if (std::shared_ptr<ProductSlot> slot = slotOf(row.product)) {
            // Copied out before the callback, which may take the task and erase the queue entry
            // that the iterator points to.
            std::shared_ptr<TaskObjInfo> found = *task;
            if (CallBack) CallBack(slot, found);
            co_return;
        }
        // Products without a task skip this test but are still counted: if the fifth has no task
        // and the sixth has one without a place, the wait comes at six.
        if (examined > 4) {
            examined = 0;
            co_await NextFrame{};
        }
    }
    if (CallBack) CallBack(nullptr, nullptr);
}

Routine StaffDispatch::FindSlotForTask(const std::vector<StageProductConfigData>& products, TaskFinder find,
                                       SlotFinder slotOf, SlotCallback CallBack) {
    int waited = 0;
    for (const auto& row : products) {
        std::shared_ptr<TaskObjInfo> task = find(row.product);
        if (!task) continue;
        if (std::shared_ptr<ProductSlot> slot = slotOf(row.product)) {
            if (CallBack) CallBack(slot, task);
            co_return;
        }
        if (++waited >= 5) {
            waited = 0;
            co_await NextFrame{};
        }
    }
    if (CallBack) CallBack(nullptr, nullptr);
}

}  // namespace paw::game
