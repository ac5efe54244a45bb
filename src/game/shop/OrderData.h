// OrderData: one ordered unit, from the order until its hand-over.
#pragma once

#include "game/core/Enums.h"

namespace paw::game {

struct OrderData {
    /// The stage record's order counter at creation; unique within the stage's save data.
    int orderId = 0;
    int customerId = 0;
    ProductType type = ProductType::None;
    OrderState state = OrderState::None;

    OrderData() = default;
    OrderData(int order, int customer, ProductType product) : orderId(order), customerId(customer), type(product) {}
};

}  // namespace paw::game
