// CustomerSlot: one counter place — where the customer stands, where staff stand to serve it, its
// tip spot and the customer holding it.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Enums.h"

namespace paw::game {

class Customer;

struct CustomerSlot {
    /// Lower rows are filled first.
    int row = 0;
    /// A point of the customers' walkway graph.
    Ref<SceneObject> customerPoint;
    Direction customerDirection = Direction::None;
    /// A point of the graph of the staff who serve the slot.
    Ref<SceneObject> employeePoint;
    Direction employeeDirection = Direction::None;
    /// Child 0: the coin-collect effect; child 1: the tip coin lying there.
    Ref<SceneObject> tipPoint;
    Ref<Customer> customer;
};

}  // namespace paw::game
