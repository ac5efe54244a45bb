// Counter slots, production places, orders and tasks.
#include <algorithm>
#include <utility>

#include "engine/time/Random.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/GameManager.h"
#include "game/shop/StageController.h"

namespace paw::game {

std::shared_ptr<CustomerSlot> StageController::GetEmptyCustomerSlot(Customer* customer) {
    // A fresh random key per slot, then a stable sort by row: a random free slot of the lowest
    // row that still has one. The stage keeps the new order.
    std::vector<std::pair<float, std::shared_ptr<CustomerSlot>>> keyed;
    keyed.reserve(customerSlots.size());
    for (auto& slot : customerSlots) keyed.emplace_back(Random::Range(0.0f, 1.0f), slot);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.second->row < b.second->row; });
    for (size_t i = 0; i < keyed.size(); ++i) customerSlots[i] = std::move(keyed[i].second);
    for (auto& slot : customerSlots)
        if (!slot->customer) {
            slot->customer = customer;
            return slot;
        }
    return nullptr;
}

std::shared_ptr<ProductSlot> StageController::GetEmptyProductSlot(ProductType type) {
    for (auto& slot : productSlots)
        if (slot->productType == type && !slot->employee && slot->isOpen) return slot;
    return nullptr;
}

std::shared_ptr<OrderData> StageController::GetNextOrder(std::shared_ptr<ProductSlot>& slot) {
    for (auto& order : orderList) {
        if (order->state != OrderState::None) continue;
        slot = GetEmptyProductSlot(order->type);
        if (slot) return order;
    }
    return nullptr;
}

void StageController::AddOrderTask(Customer* customer) {
    auto task = std::make_shared<TaskInfo>();
    task->_MainCustomer = customer;
    task->_TaskType = TaskType::OrderTask;
    CallStaff(std::move(task));
}

void StageController::AddOrder(int customerId, ProductType product, Customer* mainCustomer) {
    int orderId = 0;
    if (GameManager* gm = GameManager::Instance()) orderId = ++gm->gameData().CurrentStage.OrderCount;
    auto order = std::make_shared<OrderData>(orderId, customerId, product);
    orderList.push_back(order);
    auto task = std::make_shared<TaskObjInfo>();
    task->_MainCustomer = mainCustomer;
    task->_OrderData = order;
    task->_ProductType = product;
    _ListObjTask.push_back(std::move(task));
}

// --- the operations that staff dispatch, delivery, products and shop upgrades fill in ---

void StageController::CallStaff(std::shared_ptr<TaskInfo> task) { _ListOrderTask.push_back(std::move(task)); }

std::map<ProductType, int> StageController::GetOrderProduct() { return {}; }

void StageController::RequestChef() {}

void StageController::CallChefForProduct(ProductType /*type*/) {}

void StageController::CharacterAction(Character* /*character*/) {}

std::shared_ptr<ProductSlot> StageController::GetProductSlot(ProductType type) { return GetEmptyProductSlot(type); }

void StageController::RequestTask(Employee* /*employee*/) {}

void StageController::DeliveryProduct(std::shared_ptr<OrderData> /*order*/, Employee* /*employee*/,
                                      SceneObject* /*product*/) {}

void StageController::UnlockProduct(ProductType /*type*/) {}

void StageController::UpgradeStage(const StageUpgradeConfigData& /*upgrade*/) {}

}  // namespace paw::game
