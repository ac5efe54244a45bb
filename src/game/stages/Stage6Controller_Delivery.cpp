// The cargo stage's units on their way: from the maker to a delivery table, from there by a
// cashier to one of the loading points, and the vehicle's leaving once it holds everything.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "game/characters/Employee.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/ProductController.h"
#include "game/stages/CargoCustomer.h"
#include "game/stages/Stage6Controller.h"

namespace paw::game {

// Brings finished units to the vehicle in two legs, chosen by who carries them. A maker takes the
// unit to a delivery table, after which idle chefs are offered more work; a cashier takes it to a
// randomly drawn loading point, where LoadUnit collects the payment and shortens the vehicle's
// order. When nothing is left to load, SendAway passes the stage on to the next order, the queue
// and a new vehicle. Walks finish later, so their callbacks hold Refs and look again at who still
// exists.
void Stage6Controller::DeliveryProduct(std::shared_ptr<OrderData> orderData, Employee* employee, SceneObject* product) {
    if (!orderData || !employee) return;
    const CharacterType type = employee->CharacterType;
    if (type == CharacterType::MainCharacter || type == CharacterType::Chef) {
        if (!CarryToDeliveryTable(orderData, employee, product, true)) return;
        std::vector<Ref<Employee>> freeChefs;
        for (auto& chef : CurrentChefs())
            if (chef && chef->CharacterState == CharacterState::Idle && chef->IsFree()) freeChefs.push_back(chef);
        if (!freeChefs.empty()) StartRoutine(GiveTaskToChef(std::move(freeChefs)));
        return;
    }
    if (type != CharacterType::Casher) return;
    CargoCustomer* cargo = CurrentCargo();
    // With no current vehicle, the one that ordered this unit is looked up by its customer id.
    if (!cargo) cargo = dynamic_cast<CargoCustomer*>(FindCustomer(orderData->customerId));
    Ref<Employee> who(employee);
    Ref<SceneObject> unit(product);
    std::shared_ptr<CustomerSlot> slot;
    if (!CustomerSlots().empty())
        slot = CustomerSlots()[static_cast<size_t>(Random::Range(0, static_cast<int>(CustomerSlots().size())))];
    if (!cargo || !slot) {
        // Nobody to load it onto: the unit goes back and the cashier is free again.
        if (ObjectPoolManager* pools = ObjectPoolManager::Instance(); pools && product)
            pools->ReturnObject(product, "Product");
        employee->EmptyTask();
        employee->SetProduct(nullptr);
        employee->SetCharacterState(CharacterState::Idle, true, 0.0f);
        return;
    }
    employee->ShowPriceText(UnitPrice(orderData->type));
    employee->SetProduct(product);
    if (auto* controller = product ? product->GetComponent<ProductController>() : nullptr) {
        controller->SetParent(&employee->object(), employee->GetProductPoint());
        controller->HideCost();
    }
    Ref<CargoCustomer> to(cargo);
    const ProductType kind = orderData->type;
    employee->SetTarget(slot->employeePoint.Get(), CharacterWalkType::CarryFoodWalk, [this, to, who, unit, kind, slot] {
        // Needs only the cashier: if the vehicle has gone during the walk, LoadUnit still takes
        // the payment and frees the cashier.
        if (who) LoadUnit(who.Get(), to.Get(), kind, unit.Get(), slot);
    });
}

void Stage6Controller::LoadUnit(Employee* cashier, CargoCustomer* cargo, ProductType type, SceneObject* product,
                                std::shared_ptr<CustomerSlot> slot) {
    PayForUnit(slot.get(), type, product);
    if (cargo) {
        cargo->RemoveOrder(type);
        // The vehicle is sent off before the cashier turns Idle, so the stage has already moved on
        // when the cashier is free for new work.
        if (!cargo->CheckOrder()) SendAway(cargo, slot);
    }
    cashier->orderMaking.reset();
    cashier->EmptyTask();
    cashier->SetProduct(nullptr);
    cashier->SetCharacterState(CharacterState::Idle, true, 0.0f);
    cashier->HidePriceTxt();
}

void Stage6Controller::SendAway(CargoCustomer* cargo, const std::shared_ptr<CustomerSlot>& slot) {
    if (slot) slot->customer.Reset();
    // Leaves the roster before SpawnCustomer below counts it: at a limit of 6 with 6 vehicles,
    // this makes room for one.
    roster_.RemoveCustomer(cargo);
    // Clears only this vehicle's own order, and does so before NextOrder, which returns while any
    // order is current.
    if (CurrentCargo() == cargo) _CurrentOrder.reset();
    // The queue point must be free before the queue moves up, as only free points are filled.
    cargo->EmptySlot();
    NextOrder();
    StartRoutine(UpdateWaitingQueue());
    const auto& exits = CustomerExitPoints();
    SceneObject* exit =
        exits.empty() ? nullptr : exits[static_cast<size_t>(Random::Range(0, static_cast<int>(exits.size())))].Get();
    Ref<CargoCustomer> leaving(cargo);
    cargo->_GoToEnd = true;
    // Cleared before the drive, since SetCharacterState would otherwise turn the Idle set at the
    // exit back into Order.
    cargo->_HaveOrder = false;
    cargo->SetAnimation(CargoCustomer::kDriveAnimation, true, {});
    cargo->SetTarget(exit, CharacterWalkType::NormalWalk, [leaving] {
        CargoCustomer* c = leaving.Get();
        if (!c) return;
        c->SetCharacterState(CharacterState::Idle, nullptr);
        c->ResetTurn();
        if (ObjectPoolManager* pools = ObjectPoolManager::Instance())
            pools->ReturnObject(&c->object(), "CargoCustomer");
    });
    events.CustomerServed.Emit(cargo->CustomerId());
    _AllowSpawnCustomer = true;
    SpawnCustomer();
}

}  // namespace paw::game
