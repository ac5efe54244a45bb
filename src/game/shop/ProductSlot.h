// ProductSlot: one production place of a product — its table, where the worker stands and who works
// there.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "game/core/Enums.h"

namespace paw::game {

class Employee;

struct ProductSlot {
    /// Order among the places of its product.
    int index = 0;
    /// The station is unlocked and usable.
    bool isOpen = false;
    ProductType productType = ProductType::None;
    /// Shown only while open.
    Ref<SceneObject> table;
    /// A point of the staff graph.
    Ref<SceneObject> productPoint;
    Ref<Employee> employee;
    Direction productDirection = Direction::None;
};

}  // namespace paw::game
