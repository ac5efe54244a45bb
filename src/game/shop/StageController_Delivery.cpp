// Delivery and payment: a made unit goes to its customer (without a kitchen) or onto a delivery
// table for a cashier (with one); the hand-over pays (the Till), may leave a tip, and sends a
// served customer home.
#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Random.h"
#include "game/audio/GameAudioManager.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/GameManager.h"
#include "game/core/GameUtilities.h"
#include "game/core/pools/ObjectPoolManager.h"
#include "game/shop/ProductController.h"
#include "game/shop/ProductDeliveryPointRenderConfig.h"
#include "game/shop/StageController.h"

namespace paw::game {

namespace {

// Moves a made unit from its maker to the customer and settles the order. DeliveryProduct picks
// the route: without a kitchen the maker walks straight to the customer, and with one
// CarryToDeliveryTable puts the unit down and offers a task to the cashiers. A cashier's walk,
// from DeliveryProduct or DoCasherDeliveryAction, ends in HandOver like the direct one. Each step
// runs in the callback of a walk, so characters and units are held as Refs and the characters are
// tested again on arrival. The roster, the order list and the delivery slots are the shared state.
constexpr int kTableOrder = 481;

// Returns the first free one in list order, or null. Nothing is reserved, so the caller has to
// give it work at once.
Employee* FirstFree(const std::vector<Ref<Employee>>& list) {
    for (auto& e : list)
        if (e && e->IsFree()) return e.Get();
    return nullptr;
}

}  // namespace

ProductData* StageController::PlayerProduct(ProductType type) { return Till::PlayerProduct(type); }
double StageController::ProductCost(ProductType type) const { return till_.ProductCost(type); }
float StageController::ProductTime(ProductType type) const { return till_.ProductTime(type); }
double StageController::UnitPrice(ProductType type) const { return till_.UnitPrice(type); }

// Returns null once the customer has left the roster, which HandOver does as soon as the last
// order is served. Callers must be ready for that.
Customer* StageController::FindCustomer(int customerId) const {
    for (auto& c : roster_.Customers())
        if (c && c->CustomerId() == customerId) return c.Get();
    return nullptr;
}

// An id that is not in the list changes nothing, so a second removal of the same order is
// harmless. The list must hold no null entries, as each one is dereferenced.
void StageController::RemoveOrderById(int orderId) {
    orderList.erase(std::remove_if(orderList.begin(), orderList.end(),
                                   [orderId](const std::shared_ptr<OrderData>& o) { return o->orderId == orderId; }),
                    orderList.end());
}

void StageController::DeliveryProduct(std::shared_ptr<OrderData> orderData, Employee* employee, SceneObject* product) {
    if (!orderData || !employee) return;
    Ref<Employee> who(employee);
    Ref<SceneObject> unit(product);
    const CharacterType type = employee->CharacterType;
    // Without a kitchen there is no table step: whoever made the unit carries it to the customer,
    // and the order stays listed until HandOver.
    if (!staffModel_.HasKitchen()) {
        if (Customer* customer = FindCustomer(orderData->customerId)) {
            Ref<Customer> to(customer);
            employee->SetTarget(customer->GetEmployeePoint(), CharacterWalkType::CarryFoodWalk,
                                [this, to, who, unit, orderData] {
                                    if (to && who)
                                        HandOver(to.Get(), who.Get(), orderData->type, unit.Get(), orderData);
                                });
        }
        // While this one walks, another free employee is put to idle and asked for a task, so
        // waiting orders don't depend on the walk ending.
        if (Employee* next = FirstFree(roster_.Employees())) {
            next->SetCharacterState(CharacterState::Idle, false, 0.0f);
            RequestTask(next);
        }
        return;
    }
    if (type == CharacterType::MainCharacter || type == CharacterType::Chef) {
        // False means the stage has no delivery tables, and then no further chef is called either.
        if (!CarryToDeliveryTable(orderData, employee, product)) return;
        if (Employee* next = FirstFree(roster_.Chefs())) {
            next->SetCharacterState(CharacterState::Idle, false, 0.0f);
            RequestTask(next);
        }
        return;
    }
    if (type == CharacterType::Casher) {
        Customer* customer = FindCustomer(orderData->customerId);
        if (!customer) return;
        employee->ShowPriceText(UnitPrice(orderData->type));
        employee->SetProduct(product);
        // The unit is attached to the cashier's hand and its own cost label hidden, as the cashier
        // shows the price during the walk.
        if (auto* controller = product ? product->GetComponent<ProductController>() : nullptr) {
            controller->SetParent(&employee->object(), employee->GetProductPoint());
            controller->HideCost();
        }
        Ref<Customer> to(customer);
        employee->SetTarget(customer->GetEmployeePoint(), CharacterWalkType::CarryFoodWalk,
                            [this, to, who, unit, orderData] {
                                // A unit from a table left the order list there; one the cashier made itself (stage
                                // seven's pizzas) leaves it now.
                                if (to && who) HandOver(to.Get(), who.Get(), orderData->type, unit.Get(), orderData);
                            });
    }
}

// Returns true once the walk has begun, not when the unit is down; everything after that happens
// in the arrival callback. False comes back only when there are no tables.
bool StageController::CarryToDeliveryTable(std::shared_ptr<OrderData> orderData, Employee* employee,
                                           SceneObject* product, bool randomWhenFull) {
    Ref<Employee> who(employee);
    Ref<SceneObject> unit(product);
    if (deliverySlots.empty()) return false;
    // A copy, so sorting by distance leaves the order of deliverySlots alone.
    std::vector<std::shared_ptr<DeliverySlot>> tables = deliverySlots;
    Vec2 at = employee->transform().position();
    auto distance = [at](const std::shared_ptr<DeliverySlot>& d) {
        // A table without a take point counts as very far away and sorts last.
        return d->takePoint ? (d->takePoint->transform().position() - at).Length() : 1e9f;
    };
    std::stable_sort(tables.begin(), tables.end(),
                     [&](const auto& a, const auto& b) { return distance(a) < distance(b); });
    // The nearest empty table wins. With tables at distances 1, 2 and 3 and the nearest one
    // occupied, the unit goes to the one at 2.
    auto empty = std::find_if(tables.begin(), tables.end(), [](const auto& t) { return t->_BeEmpty; });
    // When no table is empty, the unit goes to a random one if randomWhenFull is set, otherwise to
    // the nearest.
    std::shared_ptr<DeliverySlot> table =
        empty != tables.end() ? *empty
        : randomWhenFull      ? tables[static_cast<size_t>(Random::Range(0, static_cast<int>(tables.size())))]
                              : tables.front();
    // Marked before the walk, not on arrival, so another carrier choosing meanwhile sees the table
    // as taken.
    table->_BeEmpty = false;
    employee->SetTarget(table->takePoint.Get(), CharacterWalkType::CarryFoodWalk, [this, who, unit, orderData, table] {
        Employee* maker = who.Get();
        if (!maker) return;
        auto* controller = unit ? unit->GetComponent<ProductController>() : nullptr;
        if (controller) {
            controller->SetParent(table->productPoint.Get(), table->productPoint.Get());
            controller->ShowCost();
            auto* config =
                table->productPoint ? table->productPoint->GetComponent<ProductDeliveryPointRenderConfig>() : nullptr;
            // A surface set on the product point decides how the unit is layered; without one the
            // unit gets a fixed sorting order.
            if (config && config->_Surface)
                controller->SetOverLap(config->_Surface.Get());
            else if (controller->Renderer())
                controller->Renderer()->sortingOrder = kTableOrder;
        }
        auto delivery = std::make_shared<DeliveryOrderData>();
        delivery->orderData = orderData;
        delivery->product = unit;
        delivery->deliverySlot = table;
        auto task = std::make_shared<TaskDeliveryInfo>();
        task->_DeliveryOrderData = delivery;
        task->_MainCustomer = FindCustomer(orderData->customerId);
        // From here the delivery task carries the order, so it leaves the list while the customer
        // is still waiting for the unit.
        RemoveOrderById(orderData->orderId);
        maker->orderMaking.reset();
        GameAudioManager::PlayWithNya(AudioType::GiveItem);
        maker->EmptyTask();
        // The maker lets go of the order, the task and the unit before going idle, so it holds
        // nothing from this order when it is next given work.
        maker->SetProduct(nullptr);
        maker->SetCharacterState(CharacterState::Idle, true, 0.0f);
        maker->HidePriceTxt();

        std::vector<Ref<Employee>> cashiers;
        // Being free is not enough: a cashier must also stand idle to be offered the task.
        for (auto& c : roster_.Cashers())
            if (c && c->IsFree() && c->CharacterState == CharacterState::Idle) cashiers.push_back(c);
        Vec2 get = table->getPoint ? table->getPoint->transform().position() : Vec2{};
        std::stable_sort(cashiers.begin(), cashiers.end(), [get](const Ref<Employee>& a, const Ref<Employee>& b) {
            // Squared lengths sort the same way as lengths, without the roots: distances 3 and 4
            // compare as 9 and 16.
            return (a->transform().position() - get).SqrLength() < (b->transform().position() - get).SqrLength();
        });
        if (cashiers.empty()) {
            dispatch_.QueueDeliveryTask(task);
            return;
        }
        // The cashiers are passed nearest first. If none accepts, the task is queued just as when
        // nobody was free, so it isn't lost.
        StartRoutine(CheckFreeEmployee(std::move(cashiers), task, [this, task](bool accepted) {
            if (!accepted) dispatch_.QueueDeliveryTask(task);
        }));
    });
    return true;
}

// The second leg of a kitchen delivery, from table to customer. It does nothing if any link of the
// task is missing or the customer is no longer in the roster.
void StageController::DoCasherDeliveryAction(Employee* employee, std::shared_ptr<TaskDeliveryInfo> task) {
    if (!employee || !task || !task->_DeliveryOrderData || !task->_DeliveryOrderData->orderData) return;
    std::shared_ptr<OrderData> order = task->_DeliveryOrderData->orderData;
    Customer* customer = FindCustomer(order->customerId);
    if (!customer) return;
    SceneObject* unit = task->_DeliveryOrderData->product.Get();
    employee->ShowPriceText(UnitPrice(order->type));
    employee->SetProduct(unit);
    Ref<Employee> who(employee);
    Ref<Customer> to(customer);
    Ref<SceneObject> product(unit);
    employee->SetTarget(customer->GetEmployeePoint(), CharacterWalkType::CarryFoodWalk,
                        [this, to, who, product, order] {
                            if (!to || !who) return;
                            // A task built at a delivery table has already had its order removed
                            // from the list, so the removal in HandOver finds nothing to do.
                            HandOver(to.Get(), who.Get(), order->type, product.Get(), order);
                        });
}

void StageController::PayForUnit(const CustomerSlot* slot, ProductType type, SceneObject* product) {
    till_.PayForUnit(slot, type, product);
}

// Runs when the carrier reaches the customer. Payment comes first, while the customer still holds
// its slot; then the orders are cleared, and only a customer with nothing left to wait for is sent
// away.
void StageController::HandOver(Customer* customer, Employee* deliverer, ProductType type, SceneObject* product,
                               std::shared_ptr<OrderData> removeOrder) {
    // Held as a shared pointer, so the slot record outlives the customer's own link, which is
    // cleared below.
    std::shared_ptr<CustomerSlot> slot = customer->CurrentSlotRecord();
    PayForUnit(slot.get(), type, product);
    // 5–7.
    deliverer->EmptyTask();
    if (removeOrder) RemoveOrderById(removeOrder->orderId);
    customer->RemoveOrder(type);
    // 8. A served customer leaves, and another comes.
    if (!customer->CheckOrder()) {
        // The slot is emptied before SpawnCustomer runs below, so it no longer counts the leaving
        // customer as its occupant.
        if (slot) slot->customer.Reset();
        // Out of the roster at once, although still walking: FindCustomer can't return this
        // customer for a later delivery.
        roster_.RemoveCustomer(customer);
        // Stays null when the stage has no exit points; otherwise one is picked at random.
        SceneObject* exit = nullptr;
        if (!customerExitPoint.empty())
            exit = customerExitPoint[static_cast<size_t>(Random::Range(0, static_cast<int>(customerExitPoint.size())))]
                       .Get();
        Ref<Customer> leaving(customer);
        customer->_GoToEnd = true;
        // The object goes back to the pool only when the walk ends, so the customer is seen
        // leaving. The Ref covers the case that it is gone by then.
        customer->SetTarget(exit, CharacterWalkType::NormalWalk, [leaving] {
            Customer* c = leaving.Get();
            if (!c) return;
            c->SetCharacterState(CharacterState::Idle, nullptr);
            if (ObjectPoolManager* p = ObjectPoolManager::Instance()) p->ReturnObject(&c->object(), "Customer");
        });
        customer->SetCurrentSlot(nullptr);
        events.CustomerServed.Emit(customer->CustomerId());
        SpawnCustomer();
    }
    // 9. The deliverer is free again. Its hands are empty before it looks for work (the unit
    // went back to its pool above), so it can take an order at once.
    deliverer->orderMaking.reset();
    deliverer->SetProduct(nullptr);
    deliverer->SetCharacterState(CharacterState::Idle, true, 0.0f);
    deliverer->HidePriceTxt();
}

}  // namespace paw::game
