// Staff dispatch: who takes an order, who makes which unit, and what a figure that became free
// does next. Below stage 5 waiters (and the main character) do everything; from stage 5 cashiers
// take orders and carry, chefs (and the main character) make.
#include <algorithm>

#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/shop/StageController.h"

namespace paw::game {

namespace {

float SqrDistance(const Character& a, Vec2 b) { return (a.transform().position() - b).SqrLength(); }

}  // namespace

bool StageController::TakeProductionTask(Employee* staff, const std::shared_ptr<ProductSlot>& slot,
                                         const std::shared_ptr<TaskObjInfo>& task) {
    if (!staff || !slot || !staff->MakeProductOrder(slot, task)) return false;
    auto it = std::find(_ListObjTask.begin(), _ListObjTask.end(), task);
    if (it != _ListObjTask.end()) _ListObjTask.erase(it);
    return true;
}

void StageController::CallStaff(std::shared_ptr<TaskInfo> task) {
    std::vector<Ref<Employee>> candidates;
    if (stageId_ < 5) {
        for (auto& e : currentEmployees)
            if (e && e->IsFree()) candidates.push_back(e);
        Customer* customer = task->_MainCustomer.Get();
        if (customer) {
            Vec2 at = customer->transform().position();
            std::stable_sort(candidates.begin(), candidates.end(), [at](const Ref<Employee>& a, const Ref<Employee>& b) {
                return SqrDistance(*a, at) < SqrDistance(*b, at);
            });
        }
    } else {
        for (auto& c : currentCashers)
            if (c && c->IsFree() && c->CharacterState == CharacterState::Idle) candidates.push_back(c);
    }
    if (candidates.empty()) {
        _ListOrderTask.push_back(std::move(task));
        return;
    }
    StartRoutine(CheckFreeEmployee(std::move(candidates), task, [this, task](bool accepted) {
        if (!accepted) _ListOrderTask.push_back(task);
    }));
}

Routine StageController::CheckFreeEmployee(std::vector<Ref<Employee>> list, std::shared_ptr<TaskInfo> task,
                                           std::function<void(bool)> callBack) {
    // `this` stays valid: the routine stops with the stage.
    const bool withCashiers = !currentCashers.empty();
    for (size_t i = 0; i < list.size(); ++i) {
        if ((i + 1) % 5 == 0) co_await NextFrame{};
        Employee* candidate = list[i].Get();
        if (!candidate) continue;
        bool accepted = false;
        if (!withCashiers) {
            accepted = candidate->OrderToCustomer(task);
        } else if (candidate->CharacterType == CharacterType::Casher) {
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

void StageController::CharacterAction(Character* source) {
    auto* staff = dynamic_cast<Employee*>(source);
    if (!staff) return;
    Ref<Employee> who(staff);
    const CharacterType type = staff->CharacterType;
    if (stageId_ < 5) {
        if (type != CharacterType::Employee && type != CharacterType::MainCharacter) return;
        if (!_ListOrderTask.empty()) {
            if (staff->OrderToCustomer(_ListOrderTask.front()))
                _ListOrderTask.pop_front();
            else
                staff->SetCharacterState(CharacterState::Work, false, 0.0f);
            return;
        }
        if (!_ListObjTask.empty()) {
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
        CheckEmptySlot([this, who](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
            Employee* e = who.Get();
            if (e && !TakeProductionTask(e, slot, task)) e->GoToRestPoint(_RestPoint, nullptr, false);
        });
        return;
    }
    if (type == CharacterType::Casher) {
        if (!_ListOrderTask.empty() && staff->OrderToCustomer(_ListOrderTask.front())) {
            _ListOrderTask.pop_front();
            return;
        }
        if (!_ListDeliveryTask.empty() && staff->GetAndDeliveryProduct2(_ListDeliveryTask.front())) {
            _ListDeliveryTask.pop_front();
            return;
        }
        staff->GoToRestPoint(_RestPointCasher, nullptr, false);
    }
}

void StageController::CheckEmptySlot(SlotCallback CallBack) { StartRoutine(GetProductSlot(std::move(CallBack))); }

Routine StageController::GetProductSlot(SlotCallback CallBack) {
    int examined = 0;
    for (const auto& row : stageConfig.products) {
        auto task = std::find_if(_ListObjTask.begin(), _ListObjTask.end(),
                                 [&](const std::shared_ptr<TaskObjInfo>& t) { return t->_ProductType == row.product; });
        ++examined;
        if (task == _ListObjTask.end()) continue;
        if (std::shared_ptr<ProductSlot> slot = GetEmptyProductSlot(row.product)) {
            std::shared_ptr<TaskObjInfo> found = *task;
            if (CallBack) CallBack(slot, found);
            co_return;
        }
        if (examined > 4) {
            examined = 0;
            co_await NextFrame{};
        }
    }
    if (CallBack) CallBack(nullptr, nullptr);
}

Routine StageController::FindSlotForTask(TaskFinder find, SlotCallback CallBack) {
    int waited = 0;
    for (const auto& row : stageConfig.products) {
        std::shared_ptr<TaskObjInfo> task = find(row.product);
        if (!task) continue;
        if (std::shared_ptr<ProductSlot> slot = GetEmptyProductSlot(row.product)) {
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

void StageController::RequestTask(Employee* staff) {
    if (!staff || staff->CharacterType == CharacterType::Casher || _ListObjTask.empty()) return;
    Ref<Employee> who(staff);
    CheckEmptySlot([this, who](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
        TakeProductionTask(who.Get(), slot, task);
    });
    staff->SetCharacterState(CharacterState::Idle, false, 0.0f);
}

void StageController::RequestChef() { StartRoutine(CallChefForProduct()); }

Routine StageController::CallChefForProduct() {
    const bool chefs = stageId_ >= 5;
    std::vector<Ref<Employee>> candidates;
    for (auto& e : chefs ? currentChefs : currentEmployees)
        if (e && e->IsFree()) candidates.push_back(e);
    for (auto& candidate : candidates) {
        bool accepted = false;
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

