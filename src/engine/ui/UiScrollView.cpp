// Scroll view dragging, gliding, the wheel and the scrollbar.
#include "engine/ui/UiScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace paw {

namespace {
// Below this speed (reference units per second) gliding stops.
constexpr float kRestingSpeed = 1.0f;
// How fast the measured speed follows the drag while held, per second.
constexpr float kSpeedFollow = 10.0f;
}  // namespace

Vec2 UiScrollView::ViewportSize() const {
    const UiRect* view = viewport.Get();
    if (!view) return {};
    Rect r = view->CanvasRect();
    return {r.w, r.h};
}

float UiScrollView::ScrollOffset() const {
    const UiRect* list = content.Get();
    if (!list) return 0.0f;
    // The content laid out in the viewport, both at the origin: its top's height above the viewport's.
    Vec2 view = ViewportSize();
    Rect r = list->RectIn({0.0f, 0.0f, view.x, view.y});
    return r.y + r.h - view.y;
}

float UiScrollView::ScrollRange() const {
    const UiRect* list = content.Get();
    if (!list) return 0.0f;
    Vec2 view = ViewportSize();
    return std::max(0.0f, list->RectIn({0.0f, 0.0f, view.x, view.y}).h - view.y);
}

float UiScrollView::verticalNormalizedPosition() const {
    float range = ScrollRange();
    return range > 0.0f ? 1.0f - Clamp01(ScrollOffset() / range) : 1.0f;
}

void UiScrollView::SetVerticalNormalizedPosition(float position) {
    velocity_ = 0.0f;
    ScrollTo((1.0f - Clamp01(position)) * ScrollRange());
}

float UiScrollView::ScrollTo(float offset) {
    UiRect* list = content.Get();
    if (!list) return 0.0f;
    float before = ScrollOffset();
    float moved = std::clamp(offset, 0.0f, ScrollRange()) - before;
    list->anchoredPosition.y += moved;
    return moved;
}

float UiScrollView::PixelsPerUnit() const {
    const UiRect* view = viewport.Get();
    const Canvas* canvas = view ? view->canvas() : nullptr;
    if (!canvas) return 1.0f;
    float ppu = canvas->ScaleFor(Canvas::CurrentScreen());
    // Transform scales above the viewport (a screen popping in) stretch the drag's way too.
    for (const SceneObject* o = &view->object(); o && o != &canvas->object(); o = o->parent())
        ppu *= std::abs(o->transform().localScale().y);
    return ppu > 0.0f ? ppu : 1.0f;
}

void UiScrollView::OnPointerDown(const PointerEventData&) {
    if (!vertical) return;
    dragging_ = true;
    draggedThisFrame_ = 0.0f;
    velocity_ = 0.0f;
}

void UiScrollView::OnPointerDrag(const PointerEventData& data) {
    if (!dragging_ || !vertical) return;
    // The content follows the pointer: down the screen is towards the content's top.
    draggedThisFrame_ += ScrollTo(ScrollOffset() - data.delta.y / PixelsPerUnit());
}

void UiScrollView::OnPointerUp(const PointerEventData&) {
    if (!dragging_) return;
    // A drag in the frame of the release counts towards the speed too.
    MeasureDragSpeed();
    dragging_ = false;
    if (!inertia) velocity_ = 0.0f;
}

void UiScrollView::MeasureDragSpeed() {
    const float dt = Time::unscaledDelta;
    if (!(dt > 0.0f)) return;
    // The release keeps the speed of the last frames of the drag.
    float k = std::min(1.0f, dt * kSpeedFollow);
    velocity_ += (draggedThisFrame_ / dt - velocity_) * k;
    draggedThisFrame_ = 0.0f;
}

void UiScrollView::OnScroll(const ScrollEventData& data) {
    if (!vertical) return;
    velocity_ = 0.0f;
    // Up (positive) goes towards the top.
    ScrollTo(ScrollOffset() - data.amount * wheelSensitivity);
}

bool UiScrollView::TakesOver(const SceneObject& pressed, Vec2 moved) {
    if (!vertical || !isActiveAndEnabled() || std::abs(moved.y) < dragThreshold * PixelsPerUnit()) return false;
    // Only presses in the content: the scrollbar's handle, say, keeps its own.
    const UiRect* list = content.Get();
    for (const SceneObject* o = &pressed; o && o != &object(); o = o->parent())
        if (list && o == &list->object()) return true;
    return false;
}

void UiScrollView::OnDisable() {
    dragging_ = false;
    velocity_ = 0.0f;
}

void UiScrollView::OnFrame() {
    const float dt = Time::unscaledDelta;
    if (!(dt > 0.0f)) return;
    if (dragging_) {
        MeasureDragSpeed();
        return;
    }
    if (velocity_ == 0.0f) return;
    float wanted = velocity_ * dt;
    float moved = ScrollTo(ScrollOffset() + wanted);
    // At an end the content stops dead.
    if (std::abs(moved) < std::abs(wanted) * 0.5f) {
        velocity_ = 0.0f;
        return;
    }
    velocity_ *= std::pow(decelerationRate, dt);
    if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0.0f;
}

void UiScrollView::OnLateFrame() {
    UiScrollbar* bar = scrollbar.Get();
    if (!bar) return;
    // A value other than the one set last frame was dragged there: the content follows it. A
    // bar just assigned takes the content's position instead.
    if (bar == synced_ && bar->value() != syncedValue_) SetVerticalNormalizedPosition(bar->value());
    float view = ViewportSize().y;
    float whole = view + ScrollRange();
    bar->SetSize(whole > 0.0f ? view / whole : 1.0f);
    bar->SetValueWithoutNotify(verticalNormalizedPosition());
    synced_ = bar;
    syncedValue_ = bar->value();
}

}  // namespace paw
