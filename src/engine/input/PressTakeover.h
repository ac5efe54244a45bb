// PressTakeover: an object that may take over a press made on something under it. A scroll view
// lets a tap on a button in its content click the button, but once the press is dragged far
// enough it becomes the scroll view's: the button gets its release without a click, and the
// scroll view gets the press, from where it began, and its drags.
#pragma once

#include "engine/core/Math.h"

namespace paw {

class SceneObject;

class PressTakeover {
public:
    virtual ~PressTakeover() = default;
    /// Whether the press on `pressed` (an object below this one), now `moved` screen pixels from
    /// where it began, becomes this object's.
    virtual bool TakesOver(const SceneObject& pressed, Vec2 moved) = 0;
};

}  // namespace paw
