// AdditionCustomerSlot: a group of extra counter places, hidden until a customer upgrade opens it.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/shop/CustomerSlot.h"

namespace paw::game {

struct AdditionCustomerSlot {
    /// Inactive until the group opens.
    Ref<SceneObject> parent;
    std::vector<std::shared_ptr<CustomerSlot>> slots;
};

}  // namespace paw::game
