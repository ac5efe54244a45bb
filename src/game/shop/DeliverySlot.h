// DeliverySlot: a hand-over table between the makers and the cashiers.
#pragma once

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace paw::game {

struct DeliverySlot {
    /// A point of the staff graph where a maker puts a unit down.
    Ref<SceneObject> takePoint;
    /// A point of the cashiers' graph where a cashier picks it up.
    Ref<SceneObject> getPoint;
    /// Where the unit lies.
    Ref<SceneObject> productPoint;
    /// No unit is on the table or on its way to it.
    bool _BeEmpty = true;
};

}  // namespace paw::game
