// UiMask: clips its object's drawing and its children's to the object's rectangle, and keeps the
// pointer from hitting the children outside it (a scroll view's viewport).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace paw {

class UiMask final : public Component {
public:
    bool enabled = true;

    /// Whether `object` carries an enabled mask.
    static bool Clips(const SceneObject& object) {
        const UiMask* mask = object.GetComponent<UiMask>();
        return mask && mask->enabled && !mask->IsDestroying();
    }
};

}  // namespace paw
