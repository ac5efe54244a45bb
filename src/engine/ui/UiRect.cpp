// Rect transform maths.
#include "engine/ui/UiRect.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace paw {

// Turns anchors, pivot, position and size into rectangles, and edge offsets back into those
// fields. RectIn does the arithmetic for one level; CanvasRect applies it recursively down from
// the root canvas, and ScreenRect converts that result to pixels. Nothing is cached, so each call
// sees the current fields of the whole parent chain.
Rect UiRect::RectIn(const Rect& parent) const {
    Vec2 low{parent.x + anchorMin.x * parent.w, parent.y + anchorMin.y * parent.h};
    Vec2 high{parent.x + anchorMax.x * parent.w, parent.y + anchorMax.y * parent.h};
    Vec2 size = high - low + sizeDelta;
    Vec2 pivotAt = low + Vec2::Scale(high - low, pivot) + anchoredPosition;
    // With a 200x100 parent at the origin, full-stretch anchors, a centred pivot and sizeDelta
    // (-20, -20), the size is 180x80, the pivot sits at (100, 50) and the corner at (10, 10).
    Vec2 corner = pivotAt - Vec2::Scale(size, pivot);
    return {corner.x, corner.y, size.x, size.y};
}

Rect UiRect::CanvasRect() const {
    if (const Canvas* own = object().GetComponent<Canvas>(); own && own->IsRoot()) {
        Vec2 size = own->ReferenceSizeFor(Canvas::CurrentScreen());
        return {0, 0, size.x, size.y};
    }
    Rect parent{};
    for (const SceneObject* up = object().parent(); up; up = up->parent()) {
        // Ancestors without a UiRect are passed over; the nearest one with it resolves its own
        // parents by recursion.
        if (const UiRect* rect = up->GetComponent<UiRect>()) {
            parent = rect->CanvasRect();
            break;
        }
        if (const Canvas* c = up->GetComponent<Canvas>(); c && c->IsRoot()) {
            Vec2 size = c->ReferenceSizeFor(Canvas::CurrentScreen());
            parent = {0, 0, size.x, size.y};
            break;
        }
    }
    return RectIn(parent);
}

Rect UiRect::ScreenRect() const {
    const Canvas* c = canvas();
    Vec2 screen = Canvas::CurrentScreen();
    return Canvas::ToScreen(CanvasRect(), c ? c->ScaleFor(screen) : 1.0f, screen);
}

Canvas* UiRect::canvas() const {
    Canvas* root = nullptr;
    for (const SceneObject* o = &object(); o; o = o->parent())
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    return root;
}

Vec2 UiRect::offsetMin() const {
    // Relative to the anchors, the rectangle does not depend on the parent's size: lay it out in
    // an empty parent at the origin, where both anchor corners sit at 0.
    Rect r = RectIn({});
    return {r.x, r.y};
}

Vec2 UiRect::offsetMax() const {
    Rect r = RectIn({});
    return {r.x + r.w, r.y + r.h};
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta = max - min;
    // Uses the sizeDelta just set, so the order matters. Stretch(8) with a centred pivot gives
    // sizeDelta -16 and position 0, which in a parent 100 wide spans 8 to 92.
    anchoredPosition = min + Vec2::Scale(sizeDelta, pivot);
}

void UiRect::Stretch(float inset) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    SetOffsets({inset, inset}, {-inset, -inset});
}

}  // namespace paw
