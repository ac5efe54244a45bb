// Scrollbar value, handle placement and dragging.
#include "engine/ui/UiScrollbar.h"

#include "engine/core/SceneObject.h"

namespace paw {

void UiScrollbar::SetValue(float value) {
    float before = value_;
    SetValueWithoutNotify(value);
    if (value_ != before) onValueChanged.Emit(value_);
}

void UiScrollbar::SetValueWithoutNotify(float value) {
    value_ = Clamp01(value);
    PlaceHandle();
}

void UiScrollbar::SetSize(float size) {
    size_ = Clamp01(size);
    PlaceHandle();
}

void UiScrollbar::OnPointerDrag(const PointerEventData& data) {
    const UiRect* track = GetComponent<UiRect>();
    if (!interactable || !track) return;
    // The handle travels the part of the track it does not cover; screen y runs down.
    float travel = track->ScreenRect().h * (1.0f - size_);
    if (travel > 0.0f) SetValue(value_ - data.delta.y / travel);
}

void UiScrollbar::PlaceHandle() {
    UiRect* h = handle.Get();
    if (!h) return;
    float bottom = (1.0f - size_) * value_;
    h->anchorMin = {0.0f, bottom};
    h->anchorMax = {1.0f, bottom + size_};
    h->anchoredPosition = {};
    h->sizeDelta = {};
}

}  // namespace paw
