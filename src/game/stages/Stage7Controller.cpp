// Stage seven: who makes what.
#include "game/stages/Stage7Controller.h"

#include <algorithm>

#include "game/characters/Employee.h"

namespace paw::game {

// Splits production between cashiers, who make pizzas, and the other staff, who make everything
// else. Makes holds that rule, GetProductSlot applies it to the task search, and RequestTask and
// CallChefForProduct pass the slot and task found to TakeProductionTask. CharacterAction picks
// what a staff member does next, and UnlockProduct comes back to it through WakeWorkerFor.
bool Stage7Controller::Makes(CharacterType type, ProductType product) {
    switch (type) {
        case CharacterType::MainCharacter:
        case CharacterType::Employee:
        case CharacterType::Chef:
            return product != ProductType::Pizza;
        case CharacterType::Casher:
            return product == ProductType::Pizza;
        default:
            return false;
    }
}

Routine Stage7Controller::GetProductSlot(CharacterType type, SlotCallback CallBack) {
    if (type == CharacterType::Customer) return Routine{};
    return FindSlotForTask(
        [this, type](ProductType product) -> std::shared_ptr<TaskObjInfo> {
            // Null hides the product from this kind of staff even when a task for it is waiting: a
            // chef's search meets Pizza and never asks the dispatch.
            if (!Makes(type, product)) return nullptr;
            return dispatch_.FindProductionTask(product);
        },
        std::move(CallBack));
}

std::shared_ptr<OrderData> Stage7Controller::GetNextOrder(std::shared_ptr<ProductSlot>& slot) {
    for (auto& order : OrderList()) {
        // Pizza orders are passed over whatever their state. An order whose product has no empty
        // slot does not hold up the ones behind it.
        if (order->state != OrderState::None || order->type == ProductType::Pizza) continue;
        slot = GetEmptyProductSlot(order->type);
        if (slot) return order;
    }
    return nullptr;
}

void Stage7Controller::CharacterAction(Character* source) {
    auto* staff = dynamic_cast<Employee*>(source);
    if (!staff) return;
    switch (staff->CharacterType) {
        case CharacterType::MainCharacter:
        case CharacterType::Chef:
            RequestTask(staff);
            return;
        case CharacterType::Casher:
            // The short circuit sets the priority: an order first, then a delivery, and production
            // last.
            if (dispatch_.OfferOrderTask(*staff) || dispatch_.OfferDeliveryTask(*staff)) return;
            // RequestTask does nothing when there are no production tasks, so the walk to the rest
            // point must start here.
            if (dispatch_.ProductionTasks().empty())
                staff->GoToRestPoint(CasherRestPoints(), nullptr, true);
            else
                RequestTask(staff);
            return;
        default:
            return;
    }
}

void Stage7Controller::RequestTask(Employee* staff) {
    if (!staff || dispatch_.ProductionTasks().empty()) return;
    // The search may answer after the staff member is gone, so the callback keeps a Ref and checks
    // it instead of using the raw pointer.
    Ref<Employee> who(staff);
    const CharacterType type = staff->CharacterType;
    StartRoutine(
        GetProductSlot(type, [this, who, type](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
            Employee* e = who.Get();
            if (!e || TakeProductionTask(e, slot, task)) return;
            if (type == CharacterType::Casher)
                e->GoToRestPoint(CasherRestPoints(), nullptr, true);
            else
                e->GoToRestPoint(RestPoints(), nullptr, false);
        }));
}

Routine Stage7Controller::CallChefForProduct() {
    std::vector<Ref<Employee>> chefs;
    for (auto& e : CurrentChefs())
        if (e && e->IsFree()) chefs.push_back(e);
    for (auto& chef : chefs) {
        bool done = false;
        // The callback may capture by reference because done and chef live in this coroutine's
        // frame, which lasts through the await.
        co_await GetProductSlot(CharacterType::Chef,
                                [&](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
                                    Employee* e = chef.Get();
                                    if (!e || !slot) return;
                                    if (TakeProductionTask(e, slot, task))
                                        done = true;
                                    else
                                        e->SetCharacterState(CharacterState::Work, false, 0.0f);
                                });
        if (done) co_return;
    }
}

void Stage7Controller::WakeWorkerFor(ProductType product) {
    for (auto& e : product == ProductType::Pizza ? CurrentCashers() : CurrentChefs())
        if (e && e->CharacterState == CharacterState::Idle && e->IsFree()) {
            // A woken cashier is still offered orders and deliveries first, so it may end up on
            // something other than this product.
            CharacterAction(e.Get());
            return;
        }
}

void Stage7Controller::UnlockProduct(const StageProductConfigData& row) {
    UnlockWith(row, row.productName, [this, product = row.product] { WakeWorkerFor(product); });
}

}  // namespace paw::game
