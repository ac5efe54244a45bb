// Counter slots, production places, orders and tasks.
#include <algorithm>
#include <utility>

#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "game/characters/Customer.h"
#include "game/characters/Employee.h"
#include "game/core/GameManager.h"
#include "game/shop/StageController.h"
#include "game/ui/ProductCanvas.h"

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
    dispatch_.QueueProductionTask(std::move(task));
}

namespace {

// 1 + the thresholds of `table` below a roll of 0..99.
int CountFromRoll(const std::vector<int32_t>& table) {
    int roll = Random::Range(0, 100);
    return 1 + static_cast<int>(std::count_if(table.begin(), table.end(), [roll](int32_t t) { return t < roll; }));
}

}  // namespace

void StageController::ShowFirstProduct() {
    for (auto& label : productLabels)
        for (const auto& row : stageConfig.products)
            if (row.product == label.productType && label.productCanvas)
                label.productCanvas->SetProductData(nullptr, &row, false);
    LoadStageData(true);
}

std::map<ProductType, int> StageController::GetOrderProduct() {
    std::map<ProductType, int> order;
    GameManager* gm = GameManager::Instance();
    if (!gm) return order;
    GameData& data = gm->gameData();
    const std::vector<ProductData>& products = data.CurrentStage.CurrentProducts;

    if (products.empty()) {
        // The first customer of a new stage asks for the first product, which shows its place.
        ShowFirstProduct();
        if (data.TutorialStep == 1001) events.TutorialCue.Emit(0.0f);
        if (!stageConfig.products.empty()) order[stageConfig.products.front().product] = 1;
        return order;
    }

    if (data.PromoteProduct != ProductType::None) {
        if (Clock::UnixNow() < data.PromoteTime) {
            products_.SetOutstanding(data.PromoteProduct);
        } else {
            products_.SetOutstanding(ProductType::None);
            data.PromoteProduct = ProductType::None;
            gm->SaveGameData();
        }
    }

    const size_t n = products.size();
    const std::vector<int32_t>& typeTable = n == 1   ? stageConfig.orderTypeCountRate1
                                            : n == 2 ? stageConfig.orderTypeCountRate2
                                            : n == 3 ? stageConfig.orderTypeCountRate3
                                                     : stageConfig.orderTypeCountRate4;
    // A table with as many entries as there are products could ask for more kinds than exist:
    // an order never holds more kinds than the stage sells.
    const int kinds = std::min(CountFromRoll(typeTable), static_cast<int>(n));
    auto draw = [&] { return products[static_cast<size_t>(Random::Range(0, static_cast<int>(n)))].ProductType; };
    const ProductType outstandingProduct = products_.Outstanding();
    for (int k = 0; k < kinds; ++k) {
        const int units = CountFromRoll(stageConfig.orderCountRate);
        ProductType type;
        if (outstandingProduct != ProductType::None) {
            // With the promoted product alone on sale there is nothing else to draw: it is taken.
            if (Random::Range(0, 100) < 60 || n == 1) {
                type = outstandingProduct;
            } else {
                do type = draw();
                while (type == outstandingProduct);
            }
        } else {
            type = draw();
            while (order.count(type) && order.size() < typeTable.size() && order.size() < n) type = draw();
        }
        order[type] = units;
    }
    return order;
}

}  // namespace paw::game
