// The cover and its hole.
#include "game/ui/CutOffMask.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace paw::game {

// Draws a cover around a hole and tells which presses land on it. Hole reads the mask's rectangle
// afresh at each call, and both Covers and Draw rely on it, so picture and presses follow the same
// hole when it moves.
Rect CutOffMask::Hole() const {
    const UiRect* hole = mask.Get();
    return hole ? hole->ScreenRect() : Rect{};
}

bool CutOffMask::Covers(Vec2 screen, const Rect& whole) const {
    return whole.Contains(screen) && !Hole().Contains(screen);
}

void CutOffMask::Draw(Renderer& renderer, const Rect& rect, float) const {
    Rect hole = Hole();
    // The hole kept inside the cover.
    const float left = std::clamp(hole.x, rect.x, rect.x + rect.w);
    const float right = std::clamp(hole.x + hole.w, rect.x, rect.x + rect.w);
    const float top = std::clamp(hole.y, rect.y, rect.y + rect.h);
    const float bottom = std::clamp(hole.y + hole.h, rect.y, rect.y + rect.h);
    // A cover of 100 × 100 with a 20 × 10 hole at (40, 30) gives 100 × 30 above, 100 × 60 below,
    // and 40 × 10 on either side. The bands never overlap, which would darken a translucent colour
    // twice.
    const Rect bands[] = {
        {rect.x, rect.y, rect.w, top - rect.y},               // above
        {rect.x, bottom, rect.w, rect.y + rect.h - bottom},   // below
        {rect.x, top, left - rect.x, bottom - top},           // left
        {right, top, rect.x + rect.w - right, bottom - top},  // right
    };
    for (const Rect& band : bands) {
        if (band.w <= 0.0f || band.h <= 0.0f) continue;
        ShapeDraw shape;
        shape.kind = ShapeKind::Rect;
        shape.position = {band.x, band.y};
        shape.size = {band.w, band.h};
        shape.pivot = {0.0f, 0.0f};
        shape.color = DrawColor();
        renderer.Draw(shape);
    }
}

}  // namespace paw::game
