// TaskObjInfo: making one ordered unit.
#pragma once

#include <memory>

#include "game/shop/OrderData.h"
#include "game/shop/TaskInfo.h"

namespace paw::game {

struct TaskObjInfo : TaskInfo {
    ProductType _ProductType = ProductType::None;
    std::shared_ptr<OrderData> _OrderData;

    TaskObjInfo() { _TaskType = TaskType::ObjTask; }
};

}  // namespace paw::game
