// TaskInfo: a piece of work for the staff — taking an order; the base of the production and
// delivery tasks.
#pragma once

#include "engine/core/Ref.h"
#include "game/core/Enums.h"

namespace paw::game {

class Customer;

struct TaskInfo {
    Ref<Customer> _MainCustomer;
    TaskType _TaskType = TaskType::None;

    virtual ~TaskInfo() = default;
};

}  // namespace paw::game
