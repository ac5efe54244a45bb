// A vehicle's order as production tasks.
#include "game/stages/OrderDataMulti.h"

#include "game/core/GameManager.h"
#include "game/stages/CargoCustomer.h"

namespace paw::game {

// Spreads an order into single-unit tasks: the constructor walks the map and Add appends each
// product's units, so 2 of one product and 3 of another give 5 tasks, grouped by product in key
// order.
OrderDataMulti::OrderDataMulti(CargoCustomer* cargo, const std::map<ProductType, int>& order) : _MainCargo(cargo) {
    _ListOrderData.clear();
    for (const auto& [type, count] : order) Add(type, count);
}

void OrderDataMulti::Add(ProductType type, int count) {
    CargoCustomer* cargo = _MainCargo.Get();
    const int customerId = cargo ? cargo->CustomerId() : 0;
    for (int i = 0; i < count; ++i) {
        int orderId = 0;
        // Raised before it is read: a count of 7 gives ids 8, 9 and so on.
        if (GameManager* gm = GameManager::Instance()) orderId = ++gm->gameData().CurrentStage.OrderCount;
        auto task = std::make_shared<TaskObjInfo>();
        task->_ProductType = type;
        task->_MainCustomer = cargo;
        task->_OrderData = std::make_shared<OrderData>(orderId, customerId, type);
        _ListOrderData.push_back(std::move(task));
    }
}

}  // namespace paw::game
