// DeliveryOrderData: a made unit lying on a delivery table, waiting for a cashier.
#pragma once

#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shop/DeliverySlot.h"
#include "game/shop/OrderData.h"

namespace paw::game {

struct DeliveryOrderData {
    std::shared_ptr<OrderData> orderData;
    Ref<SceneObject> product;
    std::shared_ptr<DeliverySlot> deliverySlot;
};

}  // namespace paw::game
