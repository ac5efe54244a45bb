// UiRaycast: which UI element is under a screen point. Canvases are tried from the highest sort
// order down (the last drawn first among equals); within a canvas the last graphic drawn wins.
// Only enabled graphics with raycastTarget on active objects count, whatever their alpha, unless a
// canvas group above them turns raycasts off; the rectangles are the drawn ones (scaled), and a
// mask hides its children's outside it.
#pragma once

#include "engine/core/Math.h"

namespace paw {

class Scene;
class SceneObject;

class UiRaycast {
public:
    /// The object of the topmost raycast target at `screen` (pixels), or null.
    static SceneObject* Hit(const Scene& scene, Vec2 screen);
    /// The object that handles a hit: the nearest at or above it with a PointerHandler, not
    /// looking past its root canvas; null when nothing there handles pointers.
    static SceneObject* HandlerOf(SceneObject* hit);
    /// The same for the wheel: the nearest object with a ScrollHandler.
    static SceneObject* ScrollHandlerOf(SceneObject* hit);
};

}  // namespace paw
