// UiRect: where a UI object sits inside its parent's rectangle, in the canvas's reference units
// (y up, origin at the bottom-left of the canvas). The usual rect transform: anchors are fractions
// of the parent's rectangle, the pivot is a fraction of the object's own, `anchoredPosition` puts
// the pivot relative to the anchors' reference point and `sizeDelta` is the size beyond the
// anchors' span (the whole size for point anchors).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/sched/TweenTargets.h"

namespace paw {

class Canvas;

class UiRect final : public Component, public Resizable {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100.0f, 100.0f};

    /// This rectangle laid out inside `parent` (both in reference units, y up).
    Rect RectIn(const Rect& parent) const;
    /// The rectangle in its canvas's reference units; the canvas object's own is the whole canvas.
    /// Without a canvas above it, the parent's rectangle is taken as empty at the origin.
    Rect CanvasRect() const;
    /// The rectangle in screen pixels (origin top-left, y down) for the current Screen size.
    Rect ScreenRect() const;
    /// The root canvas this object is laid out by (the topmost one above it), or null.
    Canvas* canvas() const;

    /// The edges' distances from the anchors: offsetMin from anchorMin's corner (bottom-left),
    /// offsetMax from anchorMax's (top-right). Setting them keeps the anchors and the pivot.
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    /// Anchors at the parent's corners with the given insets: the rectangle follows the parent.
    void Stretch(float inset = 0.0f);

    Vec2 GetSize() const override { return sizeDelta; }
    void SetSize(Vec2 size) override { sizeDelta = size; }
};

}  // namespace paw
