// UiScrollbar: a vertical track (the object's rectangle) with a handle in it. The handle's height
// is `size` of the track's and its place shows `value`: 1 at the top, 0 at the bottom. Dragging
// anywhere on the bar moves the handle with the pointer. A scroll view sets both and follows the
// value when the bar is dragged.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/ui/UiRect.h"

namespace paw {

class UiScrollbar final : public Behaviour, public PointerHandler {
public:
    /// A child of the bar's object; the bar sets its anchors, so it needs no size of its own.
    Ref<UiRect> handle;
    bool interactable = true;
    /// Fires when a drag changes the value, or SetValue does.
    Event<float> onValueChanged;

    float value() const { return value_; }
    /// The handle's share of the track, 0..1.
    float size() const { return size_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    void SetSize(float size);

    void OnPointerDrag(const PointerEventData& data) override;

protected:
    /// Follows a handle assigned after the value was set.
    void OnLateFrame() override { PlaceHandle(); }

private:
    void PlaceHandle();

    float value_ = 1.0f;
    float size_ = 0.2f;
};

}  // namespace paw
