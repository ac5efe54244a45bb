// UiScrollView: a vertical list larger than its window. `content` (a child of `viewport`,
// anchored at its top; its height is what there is to scroll) moves up and down inside
// `viewport` (which carries a UiMask). A drag anywhere in it moves the content with the pointer,
// also one that starts on a button in the content once it has gone `dragThreshold` (the button
// then does not click); on release the content glides on, slowing down, unless `inertia` is off.
// The wheel scrolls it, and an optional scrollbar shows and sets the position. The content stops
// at both ends.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/input/PressTakeover.h"
#include "engine/input/ScrollHandler.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollbar.h"

namespace paw {

class UiScrollView final : public Behaviour, public PointerHandler, public ScrollHandler, public PressTakeover {
public:
    Ref<UiRect> viewport;
    Ref<UiRect> content;
    /// Whether it scrolls at all; off, drags and the wheel leave it (and buttons in it click).
    bool vertical = true;
    bool inertia = true;
    /// The share of the gliding speed kept after a second.
    float decelerationRate = 0.135f;
    /// Reference units per wheel notch.
    float wheelSensitivity = 120.0f;
    /// Reference units a press on something inside travels before it becomes a scroll.
    float dragThreshold = 10.0f;
    /// Optional. The scroll view keeps its value and size current every frame, and follows its
    /// value when the bar is dragged.
    Ref<UiScrollbar> scrollbar;

    /// 1 with the content's top at the viewport's top, 0 with its bottom at the viewport's bottom;
    /// always 1 when the content is not taller than the viewport.
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);
    /// How far the content is scrolled down from the top, reference units.
    float ScrollOffset() const;
    /// How far it can be: the content's height beyond the viewport's, at least 0.
    float ScrollRange() const;
    /// Reference units per second the content glides at (positive: towards the bottom).
    float velocity() const { return velocity_; }

    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerDrag(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    void OnScroll(const ScrollEventData& data) override;
    bool TakesOver(const SceneObject& pressed, Vec2 moved) override;

protected:
    void OnDisable() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    /// Moves the content to `offset` (clamped); returns how far it moved.
    float ScrollTo(float offset);
    /// Screen pixels per reference unit of the viewport, vertically.
    float PixelsPerUnit() const;
    Vec2 ViewportSize() const;
    void MeasureDragSpeed();

    bool dragging_ = false;
    float draggedThisFrame_ = 0.0f;
    float velocity_ = 0.0f;
    // The bar as of the last frame and the value it was given then.
    const UiScrollbar* synced_ = nullptr;
    float syncedValue_ = 1.0f;
};

}  // namespace paw
