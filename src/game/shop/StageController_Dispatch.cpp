// Staff dispatch: who takes an order, who makes which unit, and what a figure that became free
// does next. Without a kitchen waiters (and the main character) do everything; with one cashiers
// take orders and carry, chefs (and the main character) make (see StaffModel). The queues and the
// searches are StaffDispatch's.
#include <algorithm>

#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/shop/StageController.h"

namespace paw::game {

namespace {

// The squared distance gives the same order as the distance itself, so the sort in CallStaff needs
// no square root.
float SqrDistance(const Character& a, Vec2 b) { return (a.transform().position() - b).SqrLength(); }

}  // namespace

bool StageController::TakeProductionTask(Employee* staff, const std::shared_ptr<ProductSlot>& slot,
                                         const std::shared_ptr<TaskObjInfo>& task) {
    return dispatch_.TakeProductionTask(staff, slot, task);
}

// Finds who may be offered a new order. Without a kitchen these are the free employees, sorted by
// distance to the customer; with one, the cashiers who are both free and Idle. The offer runs as a
// routine and answers through its callback, so the task is usually not settled when this returns.
// A task nobody can or will take goes to the order queue, where CharacterAction looks first.
void StageController::CallStaff(std::shared_ptr<TaskInfo> task) {
    std::vector<Ref<Employee>> candidates;
    if (!staffModel_.HasKitchen()) {
        for (auto& e : roster_.Employees())
            if (e && e->IsFree()) candidates.push_back(e);
        Customer* customer = task->_MainCustomer.Get();
        if (customer) {
            Vec2 at = customer->transform().position();
            // Squared distances of 9, 4 and 4 put the two nearer employees first, and the stable
            // sort keeps those two in roster order.
            std::stable_sort(candidates.begin(), candidates.end(),
                             [at](const Ref<Employee>& a, const Ref<Employee>& b) {
                                 return SqrDistance(*a, at) < SqrDistance(*b, at);
                             });
        }
    } else {
        for (auto& c : roster_.Cashers())
            if (c && c->IsFree() && c->CharacterState == CharacterState::Idle) candidates.push_back(c);
    }
    if (candidates.empty()) {
        dispatch_.QueueOrderTask(std::move(task));
        return;
    }
    // The task is passed on as a shared copy and also held by the callback, so it still exists to
    // be queued after every candidate has refused.
    StartRoutine(CheckFreeEmployee(std::move(candidates), task, [this, task](bool accepted) {
        if (!accepted) dispatch_.QueueOrderTask(task);
    }));
}

Routine StageController::CheckFreeEmployee(std::vector<Ref<Employee>> list, std::shared_ptr<TaskInfo> task,
                                           std::function<void(bool)> callBack) {
    return StaffDispatch::OfferTask(std::move(list), std::move(task), roster_, std::move(callBack));
}

// Entry point for a figure that became free. Without a kitchen the order is queued orders, then
// production, then the rest point. With one, makers only look for production and cashiers only for
// orders and deliveries.
void StageController::CharacterAction(Character* source) {
    auto* staff = dynamic_cast<Employee*>(source);
    if (!staff) return;
    // The searches below may answer later, when the figure could be gone. The callbacks therefore
    // hold a Ref and fetch the pointer again instead of keeping `staff`.
    Ref<Employee> who(staff);
    const CharacterType type = staff->CharacterType;
    if (!staffModel_.HasKitchen()) {
        if (type != CharacterType::Employee && type != CharacterType::MainCharacter) return;
        // While an order waits, production is not looked at, even if this figure's offer is
        // refused: the return stands outside the inner test.
        if (!dispatch_.OrderTasks().empty()) {
            if (!dispatch_.OfferOrderTask(*staff)) staff->SetCharacterState(CharacterState::Work, false, 0.0f);
            return;
        }
        if (!dispatch_.ProductionTasks().empty()) {
            CheckEmptySlot([this, who](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
                Employee* e = who.Get();
                if (!e || !slot) return;
                if (!TakeProductionTask(e, slot, task)) e->SetCharacterState(CharacterState::Work, false, 0.0f);
            });
        }
        staff->GoToRestPoint(_RestPoint, nullptr, false);
        return;
    }
    if (type == CharacterType::MainCharacter || type == CharacterType::Chef) {
        // Here the walk to the rest point depends on the answer: it is ordered inside the
        // callback, once the maker has failed to take a task.
        CheckEmptySlot([this, who](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
            Employee* e = who.Get();
            if (e && !TakeProductionTask(e, slot, task)) e->GoToRestPoint(_RestPoint, nullptr, false);
        });
        return;
    }
    if (type == CharacterType::Casher) {
        // The order of the two calls is the priority: a delivery is offered only when no order was
        // taken, and the rest point follows only when both fail.
        if (dispatch_.OfferOrderTask(*staff) || dispatch_.OfferDeliveryTask(*staff)) return;
        staff->GoToRestPoint(_RestPointCasher, nullptr, false);
    }
}

void StageController::CheckEmptySlot(SlotCallback CallBack) { StartRoutine(GetProductSlot(std::move(CallBack))); }

// Returns the search without starting it, so that CheckEmptySlot can start it freely and
// CallChefForProduct can await it. A place counts as empty when it is of the right type, open and
// without an employee.
Routine StageController::GetProductSlot(SlotCallback CallBack) {
    return dispatch_.FindWaitingTask(
        stageConfig.products, [this](ProductType type) { return GetEmptyProductSlot(type); }, std::move(CallBack));
}

// Uses the same test for an empty place as GetProductSlot, but the caller's finder supplies the
// task.
Routine StageController::FindSlotForTask(TaskFinder find, SlotCallback CallBack) {
    return StaffDispatch::FindSlotForTask(
        stageConfig.products, std::move(find), [this](ProductType type) { return GetEmptyProductSlot(type); },
        std::move(CallBack));
}

void StageController::RequestTask(Employee* staff) {
    if (!staff || staff->CharacterType == CharacterType::Casher || dispatch_.ProductionTasks().empty()) return;
    Ref<Employee> who(staff);
    CheckEmptySlot([this, who](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
        TakeProductionTask(who.Get(), slot, task);
    });
    staff->SetCharacterState(CharacterState::Idle, false, 0.0f);
}

void StageController::RequestChef() { StartRoutine(CallChefForProduct()); }

// Offers production to the free makers one at a time, awaiting each search before the next begins.
// Without a kitchen it stops at the first maker who accepts; with one it goes through the whole
// list.
Routine StageController::CallChefForProduct() {
    const bool chefs = staffModel_.HasKitchen();
    std::vector<Ref<Employee>> candidates;
    for (auto& e : roster_.Staff(staffModel_.Maker()))
        if (e && e->IsFree()) candidates.push_back(e);
    for (auto& candidate : candidates) {
        bool accepted = false;
        // The callback captures locals by reference. That holds because co_await keeps this
        // routine's frame, with `accepted` and the list, alive until the search ends; a search
        // started without awaiting could outlive them.
        co_await GetProductSlot([&](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
            Employee* e = candidate.Get();
            if (!e || !slot) return;
            accepted = TakeProductionTask(e, slot, task);
            if (!accepted) e->SetCharacterState(CharacterState::Work, false, 0.0f);
        });
        if (!chefs && accepted) co_return;
    }
}

}  // namespace paw::game
