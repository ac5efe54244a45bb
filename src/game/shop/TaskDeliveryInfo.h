// TaskDeliveryInfo: carrying a unit from a delivery table to its customer.
#pragma once

#include <memory>

#include "game/shop/DeliveryOrderData.h"
#include "game/shop/TaskInfo.h"

namespace paw::game {

struct TaskDeliveryInfo : TaskInfo {
    std::shared_ptr<DeliveryOrderData> _DeliveryOrderData;

    TaskDeliveryInfo() { _TaskType = TaskType::DeliveryTask; }
};

}  // namespace paw::game
