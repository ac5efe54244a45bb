// The cargo stage: vehicles, their orders, the waiting queue and who makes which unit.
#include "game/stages/Stage6Controller.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "game/characters/Employee.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/navigation/PathFindingSystem.h"
#include "game/shop/PointRoadController.h"
#include "game/stages/CargoCustomer.h"

namespace paw::game {

namespace {

// Serves vehicles as a chain of orders: AddOrder queues a vehicle's order, and CheckCurrentOrder
// or NextOrder makes the head of the queue current and starts a routine that offers its units to
// idle chefs. The shared state is _CurrentOrder: searches pick tasks from its list and
// TakeCargoTask removes a task once an employee accepts it. An empty list does not end the order;
// it stays current until its vehicle is sent away. Searches may wait for frames, so their
// callbacks hold employees by Ref and each offer is checked again before it counts.
const char* const kCargoPool = "CargoCustomer";

/// A whole number from `low` to `high`, both included.
int Between(int low, int high) { return Random::Range(low, high + 1); }

}  // namespace

// --- shop upgrades: more customers never open more slots here ---

void Stage6Controller::LoadStageUpgradeAttributes() {
    DropAdditionSlots();
    StageController::LoadStageUpgradeAttributes();
}

void Stage6Controller::UpgradeStage(const StageUpgradeConfigData& upgrade) {
    DropAdditionSlots();
    StageController::UpgradeStage(upgrade);
}

// --- vehicles ---

void Stage6Controller::SpawnCustomer() {
    // A vehicle counts towards the limit from AddCustomer below until SendAway removes it, so
    // parked ones count and one driving to the exit does not.
    if (static_cast<int>(CurrentCustomers().size()) >= LimitCustomer() || !_AllowSpawnCustomer) return;
    ObjectPoolManager* pools = ObjectPoolManager::Instance();
    auto* cargo = pools ? pools->TakeFromPool<CargoCustomer>(kCargoPool) : nullptr;
    if (!cargo) return;
    // Cleared only once a vehicle exists: a failed spawn must not stop the next one.
    _AllowSpawnCustomer = false;
    SceneObject* entry = CustomerEnterPoints().empty() ? nullptr : CustomerEnterPoints().front().Get();
    if (entry) PlaceAt(cargo->object(), entry->transform().position());
    cargo->SetSpeed(CustomerSpeed());
    roster_.AddCustomer(cargo);
    cargo->SetCurrentNode(entry);
    cargo->SetPathFindingSystem(CustomerPath().Get());
    cargo->SetLayer(GetCustomersLayer());
}

std::map<ProductType, int> Stage6Controller::GetOrderProduct() {
    std::map<ProductType, int> order;
    std::map<ProductType, int> open;
    std::vector<ProductType> types;
    // Counts the open places of each product. The count is 0 only at a product's first open place,
    // so it enters the list once: two open Mochi places and one Matcha place give two types.
    for (const auto& slot : ProductSlots())
        if (slot && slot->isOpen && open[slot->productType]++ == 0) types.push_back(slot->productType);
    if (types.empty()) {
        ShowFirstProduct();
        order[ProductType::Taiyaki] = Between(2, 5);
        return order;
    }
    // Each round removes the drawn type, so no product is drawn twice and the loop ends even when
    // a type adds nothing to the order.
    while (!types.empty() && static_cast<int>(order.size()) < kMostProducts) {
        const size_t i = static_cast<size_t>(Random::Range(0, static_cast<int>(types.size())));
        const ProductType type = types[i];
        types.erase(types.begin() + static_cast<std::ptrdiff_t>(i));
        // Four open places leave 3 beyond the first, so the amount is 1 to 3; one or two open
        // places both give 1. The first group of products ignores this and draws 2 to 5.
        const int beyondFirst = open[type] - 1;
        switch (type) {
            case ProductType::Taiyaki:
            case ProductType::Matcha:
            case ProductType::Takoyaki:
                order[type] = Between(2, 5);
                break;
            case ProductType::Dango:
            case ProductType::Dorayaki:
            case ProductType::Mochi:
            case ProductType::Okonomiyaki:
                order[type] = beyondFirst > 0 ? Between(1, beyondFirst) : 1;
                break;
            default:
                break;
        }
    }
    return order;
}

// --- orders, one at a time ---

CargoCustomer* Stage6Controller::CurrentCargo() const {
    return _CurrentOrder ? _CurrentOrder->_MainCargo.Get() : nullptr;
}

void Stage6Controller::AddOrder(const std::map<ProductType, int>& order, CargoCustomer* cargo) {
    _QueueOrder.push_back(std::make_shared<OrderDataMulti>(cargo, order));
    CheckCurrentOrder();
}

void Stage6Controller::CheckCurrentOrder() {
    // An order stays current while its vehicle exists. One whose vehicle is gone is dropped, and
    // the head of the queue takes its place.
    if (CurrentCargo()) return;
    _CurrentOrder.reset();
    if (_QueueOrder.empty()) return;
    _CurrentOrder = _QueueOrder.front();
    _QueueOrder.pop_front();
    CallChef();
}

void Stage6Controller::NextOrder() {
    // Unlike CheckCurrentOrder this never replaces an order, so SendAway clears the finished one
    // before calling it.
    if (_CurrentOrder || _QueueOrder.empty()) return;
    _CurrentOrder = _QueueOrder.front();
    _QueueOrder.pop_front();
    CallChef();
}

void Stage6Controller::CallChef() { StartRoutine(GiveTaskToChef()); }

std::shared_ptr<OrderData> Stage6Controller::GetNextOrder(std::shared_ptr<ProductSlot>& slot) {
    if (!_CurrentOrder) return nullptr;
    for (auto& task : _CurrentOrder->_ListOrderData) {
        // Only untouched units qualify. The chosen one is marked in production, so the next call
        // passes over it although its task stays in the list.
        if (!task->_OrderData || task->_OrderData->state != OrderState::None) continue;
        if (std::shared_ptr<ProductSlot> free = GetEmptyProductSlot(task->_ProductType)) {
            task->_OrderData->state = OrderState::InProduction;
            slot = std::move(free);
            return task->_OrderData;
        }
    }
    return nullptr;
}

// --- makers ---

bool Stage6Controller::TakeCargoTask(Employee* staff, const std::shared_ptr<ProductSlot>& slot,
                                     const std::shared_ptr<TaskObjInfo>& task) {
    // The place is checked again because another employee may have taken it while the search
    // waited.
    if (!staff || !slot || !task || !_CurrentOrder || slot->employee) return false;
    auto& list = _CurrentOrder->_ListOrderData;
    auto it = std::find(list.begin(), list.end(), task);
    // A unit another maker accepted while this search waited a frame is gone from the list.
    if (it == list.end() || !staff->MakeProductOrder(slot, task)) return false;
    // Removed only after the employee has accepted, so a refused unit stays in the list for the
    // next maker.
    list.erase(it);
    return true;
}

Routine Stage6Controller::GetProductSlot(SlotCallback CallBack) {
    std::shared_ptr<OrderDataMulti> order = _CurrentOrder;
    if (!order || !order->_MainCargo) {
        // The callback runs even without an order, so a caller's fallback, such as sending a chef
        // to rest, still happens.
        if (CallBack) CallBack(nullptr, nullptr);
        return Routine{};
    }
    // The search holds the order: it may wait frames while the order completes.
    return FindSlotForTask(
        [order](ProductType product) -> std::shared_ptr<TaskObjInfo> {
            // Offers the first waiting unit of the product without reserving it. Two searches may
            // find the same task; TakeCargoTask lets only the first acceptance through.
            auto& list = order->_ListOrderData;
            auto task = std::find_if(list.begin(), list.end(), [product](const std::shared_ptr<TaskObjInfo>& t) {
                return t->_ProductType == product;
            });
            return task == list.end() ? nullptr : *task;
        },
        std::move(CallBack));
}

Routine Stage6Controller::GiveTaskToChef() {
    // The routine walks its own list of references, since the staff may change while a search
    // waits.
    std::vector<Ref<Employee>> chefs = CurrentChefs();
    for (auto& chef : chefs) {
        Employee* e = chef.Get();
        if (!e || e->CharacterState != CharacterState::Idle || !e->IsFree()) continue;
        bool accepted = false;
        // One search ends before the next begins, so the next chef no longer sees a unit just
        // accepted. The callback may refer to locals because the routine is suspended here until
        // the search is over.
        co_await GetProductSlot([&](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
            accepted = chef && TakeCargoTask(chef.Get(), slot, task);
        });
        if (!accepted && chef) chef->GoToRestPoint(RestPoints(), nullptr, false);
    }
}

Routine Stage6Controller::GiveTaskToChef(std::vector<Ref<Employee>> listFreeChef) {
    for (auto& chef : listFreeChef) {
        if (!chef) continue;
        // The chef is tested again inside the callback, as it may have gone while the search was
        // waiting.
        co_await GetProductSlot([&](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
            if (chef) TakeCargoTask(chef.Get(), slot, task);
        });
    }
}

void Stage6Controller::CharacterAction(Character* source) {
    auto* staff = dynamic_cast<Employee*>(source);
    if (!staff) return;
    switch (staff->CharacterType) {
        case CharacterType::MainCharacter:
        case CharacterType::Chef: {
            Ref<Employee> who(staff);
            CheckEmptySlot([this, who](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
                Employee* e = who.Get();
                // A failed search arrives as null slot and task, which TakeCargoTask refuses, so
                // the employee goes to rest.
                if (e && !TakeCargoTask(e, slot, task)) e->GoToRestPoint(RestPoints(), nullptr, false);
            });
            return;
        }
        case CharacterType::Casher:
            // Taking a vehicle's order comes before carrying units; a cashier rests only when
            // neither offer is accepted.
            if (!dispatch_.OfferOrderTask(*staff) && !dispatch_.OfferDeliveryTask(*staff)) {
                const auto& beds = CasherRestPoints();
                staff->GoToRestPoint(beds, beds.empty() ? nullptr : beds.front().Get(), false);
            }
            return;
        default:
            return;
    }
}

void Stage6Controller::RequestTask(Employee* staff) {
    if (!staff || staff->CharacterType == CharacterType::Casher || !_CurrentOrder ||
        _CurrentOrder->_ListOrderData.empty())
        return;
    Ref<Employee> who(staff);
    CheckEmptySlot([this, who](std::shared_ptr<ProductSlot> slot, std::shared_ptr<TaskObjInfo> task) {
        // An employee that has gone meanwhile gives null here, which TakeCargoTask refuses.
        TakeCargoTask(who.Get(), slot, task);
    });
    staff->SetCharacterState(CharacterState::Idle, false, 0.0f);
}

// --- the queue ---

void Stage6Controller::SetCargoToWaitingQueue(CargoCustomer* cargo) {
    if (!cargo) return;
    for (auto& point : _QueuePointList)
        if (point && !point->CurrentCargo()) {
            point->SetCargoCustomer(cargo);
            return;
        }
}

Routine Stage6Controller::UpdateWaitingQueue() {
    co_await Seconds{kQueueStartWait};
    // Written as i + 1 < size because size() - 1 would wrap round on an empty list.
    for (size_t i = 0; i + 1 < _QueuePointList.size(); ++i) {
        PointRoadController* here = _QueuePointList[i].Get();
        PointRoadController* behind = _QueuePointList[i + 1].Get();
        CargoCustomer* cargo = behind ? behind->CurrentCargo() : nullptr;
        // A point a newly ordered vehicle took meanwhile is not given to a second one.
        if (!here || !cargo || here->CurrentCargo()) continue;
        // This also frees the point behind, so the next step can fill it: with point 0 empty and 1
        // and 2 taken, 1 moves to 0, then 2 to 1. A pass moves each vehicle at most one place.
        here->SetCargoCustomer(cargo);
        co_await Seconds{kQueueStepWait};
    }
}

std::shared_ptr<DeliverySlot> Stage6Controller::GetEmptyDeliverySlot() {
    for (auto& slot : DeliverySlots())
        if (slot && slot->_BeEmpty) return slot;
    return nullptr;
}

}  // namespace paw::game
