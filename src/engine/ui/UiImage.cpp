// Image drawing: simple, filled and nine-slice.
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace paw {

bool UiImage::SetNativeSize(Renderer& renderer) {
    UiRect* rect = object().GetComponent<UiRect>();
    if (!rect || shownSprite().empty()) return false;
    auto size = renderer.SpriteSize(shownSprite());
    if (!size) return false;
    rect->sizeDelta = *size;
    return true;
}

void UiImage::Draw(Renderer& renderer, const Rect& rect, float scale) const {
    if (type == UiImageType::Sliced && !shownSprite().empty()) {
        DrawSliced(renderer, rect, scale);
        return;
    }
    if (type == UiImageType::Filled && fillMethod == UiFillMethod::Radial360) {
        DrawRadial(renderer, rect);
        return;
    }
    Rect target = rect;
    Rect source{0, 0, 1, 1};  // fractions of the picture from its top-left corner
    if (type == UiImageType::Filled) {
        float f = Clamp01(fillAmount);
        bool fromEnd = fillOrigin == UiFillOrigin::Right || fillOrigin == UiFillOrigin::Top;
        if (fillMethod == UiFillMethod::Horizontal) {
            target.w = rect.w * f;
            if (fromEnd) target.x = rect.x + rect.w - target.w;
            source = {fromEnd ? 1.0f - f : 0.0f, 0.0f, f, 1.0f};
        } else {
            // Screen and picture rows both run top to bottom; a fill from the bottom shows the lower part.
            target.h = rect.h * f;
            if (!fromEnd) target.y = rect.y + rect.h - target.h;
            source = {0.0f, fromEnd ? 0.0f : 1.0f - f, 1.0f, f};
        }
    } else if (type == UiImageType::Simple && preserveAspect && !shownSprite().empty()) {
        if (auto native = renderer.SpriteSize(shownSprite()); native && native->x > 0.0f && native->y > 0.0f) {
            float fit = std::min(rect.w / native->x, rect.h / native->y);
            target.w = native->x * fit;
            target.h = native->y * fit;
            target.x = rect.x + (rect.w - target.w) * 0.5f;
            target.y = rect.y + (rect.h - target.h) * 0.5f;
        }
    }
    DrawPart(renderer, target, source, true);
}

void UiImage::DrawPart(Renderer& renderer, const Rect& target, Rect source, bool mirror) const {
    if (!(target.w > 0.0f) || !(target.h > 0.0f)) return;
    Color c = DrawColor();
    if (shownSprite().empty()) {
        ShapeDraw d;
        d.position = {target.x, target.y};
        d.size = {target.w, target.h};
        d.pivot = {0.0f, 0.0f};
        d.color = c;
        renderer.Draw(d);
        return;
    }
    // A mirrored picture shows its other end where the unmirrored part would be.
    if (mirror && flipX) source.x = 1.0f - (source.x + source.w);
    if (mirror && flipY) source.y = 1.0f - (source.y + source.h);
    SpriteDraw d;
    d.sprite = shownSprite();
    d.position = {target.x, target.y};
    d.size = {target.w, target.h};
    d.pivot = {0.0f, 0.0f};
    d.flipX = mirror && flipX;
    d.flipY = mirror && flipY;
    d.color = c;
    d.source = source;
    renderer.Draw(d);
}

void UiImage::DrawRadial(Renderer& renderer, const Rect& rect) const {
    float f = Clamp01(fillAmount);
    if (!(f > 0.0f) || !(rect.w > 0.0f) || !(rect.h > 0.0f)) return;
    // Angles are taken in the rectangle stretched to a square, so a quarter of the fill ends at the
    // middle of the next edge and an eighth at a corner, whatever the rectangle's proportions.
    // Directions are in screen axes (y down); a clockwise turn by `a` maps (x, y) to
    // (x cos a - y sin a, x sin a + y cos a).
    Vec2 start{0.0f, -1.0f};
    if (fillOrigin == UiFillOrigin::Bottom) start = {0.0f, 1.0f};
    if (fillOrigin == UiFillOrigin::Left) start = {-1.0f, 0.0f};
    if (fillOrigin == UiFillOrigin::Right) start = {1.0f, 0.0f};
    const float turn = fillClockwise ? 1.0f : -1.0f;
    Vec2 centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    Color c = DrawColor();
    GeometryDraw d;
    d.sprite = shownSprite();
    auto add = [&](Vec2 square) {
        Vec2 uv{0.5f + square.x * 0.5f, 0.5f + square.y * 0.5f};
        if (flipX) uv.x = 1.0f - uv.x;
        if (flipY) uv.y = 1.0f - uv.y;
        d.vertices.push_back({centre + Vec2{square.x * rect.w * 0.5f, square.y * rect.h * 0.5f}, uv, c});
    };
    // The square's edge in the direction `degrees` from the start.
    auto edge = [&](float degrees) {
        float a = degrees * kPi / 180.0f * turn;
        Vec2 dir{start.x * std::cos(a) - start.y * std::sin(a), start.x * std::sin(a) + start.y * std::cos(a)};
        float reach = std::max(std::abs(dir.x), std::abs(dir.y));
        return dir / reach;
    };
    add({0.0f, 0.0f});
    const float sweep = f * 360.0f;
    add(edge(0.0f));
    // The corners lie 45° from the start and then every 90°.
    for (int corner = 0; corner < 4 && 45.0f + 90.0f * static_cast<float>(corner) < sweep; ++corner)
        add(edge(45.0f + 90.0f * static_cast<float>(corner)));
    add(edge(sweep));
    // A fan of triangles about the centre.
    for (int i = 1; i + 1 < static_cast<int>(d.vertices.size()); ++i) d.indices.insert(d.indices.end(), {0, i, i + 1});
    renderer.DrawGeometry(d);
}

void UiImage::DrawSliced(Renderer& renderer, const Rect& rect, float scale) const {
    auto native = renderer.SpriteSize(shownSprite());
    if (!native || !(native->x > 0.0f) || !(native->y > 0.0f)) {
        DrawPart(renderer, rect, {0, 0, 1, 1}, false);
        return;
    }
    // Borders in screen pixels, shrunk together when the rectangle is smaller than the two of them.
    float left = border.left * scale, right = border.right * scale;
    float top = border.top * scale, bottom = border.bottom * scale;
    if (left + right > rect.w && left + right > 0.0f) {
        float k = rect.w / (left + right);
        left *= k;
        right *= k;
    }
    if (top + bottom > rect.h && top + bottom > 0.0f) {
        float k = rect.h / (top + bottom);
        top *= k;
        bottom *= k;
    }
    const float xs[4] = {rect.x, rect.x + left, rect.x + rect.w - right, rect.x + rect.w};
    const float ys[4] = {rect.y, rect.y + top, rect.y + rect.h - bottom, rect.y + rect.h};
    const float us[4] = {0.0f, Clamp01(border.left / native->x), 1.0f - Clamp01(border.right / native->x), 1.0f};
    const float vs[4] = {0.0f, Clamp01(border.top / native->y), 1.0f - Clamp01(border.bottom / native->y), 1.0f};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            DrawPart(renderer, {xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]},
                     {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}, false);
}

}  // namespace paw
