// Draw commands of the world renderers.
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"

namespace paw {

// Turns each world renderer into at most one draw command, converting world position, size, pivot
// and angle to screen pixels with y down. Sizes use the magnitude of the object's overall scale;
// for sprites the sign becomes a flip, while shapes and text ignore it.
Vec2 RenderContext::WorldToScreen(Vec2 world) const { return camera.WorldToScreen(world, screen); }

void SpriteRenderer::Emit(const RenderContext& ctx) const {
    if (sprite.empty()) return;
    Vec2 world = size;
    // One side at zero or below replaces both with the picture's native size, so a width set alone
    // is not kept.
    if (world.x <= 0.0f || world.y <= 0.0f) {
        auto native = ctx.renderer.SpriteSize(sprite);
        if (!native) return;
        world = *native / kPixelsPerUnit;
    }
    Vec2 scale = transform().lossyScale();
    SpriteDraw d;
    d.sprite = sprite;
    d.position = ctx.WorldToScreen(transform().position());
    d.size = {std::fabs(world.x * scale.x) * ctx.pixelsPerUnit, std::fabs(world.y * scale.y) * ctx.pixelsPerUnit};
    // World pivots count from the bottom; screen pivots from the top.
    d.pivot = {pivot.x, 1.0f - pivot.y};
    // World angles turn counter-clockwise and screen angles clockwise: 30 becomes -30.
    d.angle = -transform().rotation();
    // Works as an exclusive or: a flip set on the component and a negative scale cancel out.
    d.flipX = flipX != (scale.x < 0.0f);
    d.flipY = flipY != (scale.y < 0.0f);
    d.color = color;
    ctx.renderer.Draw(d);
}

void ShapeRenderer::Emit(const RenderContext& ctx) const {
    Vec2 scale = transform().lossyScale();
    ShapeDraw d;
    d.kind = shape;
    d.position = ctx.WorldToScreen(transform().position());
    d.size = {std::fabs(size.x * scale.x) * ctx.pixelsPerUnit, std::fabs(size.y * scale.y) * ctx.pixelsPerUnit};
    d.pivot = {pivot.x, 1.0f - pivot.y};
    d.angle = -transform().rotation();
    // The radius follows the vertical scale alone, so uneven scaling does not stretch the corners.
    d.cornerRadius = cornerRadius * std::fabs(scale.y) * ctx.pixelsPerUnit;
    d.color = color;
    ctx.renderer.Draw(d);
}

void TextRenderer::Emit(const RenderContext& ctx) const {
    if (text.empty()) return;
    TextDraw d;
    d.text = text;
    d.position = ctx.WorldToScreen(transform().position());
    // Only the vertical scale sizes text; horizontal scale and rotation have no effect on it.
    d.pixelSize = fontSize * std::fabs(transform().lossyScale().y) * ctx.pixelsPerUnit;
    d.align = align;
    d.color = color;
    d.bold = bold;
    ctx.renderer.Draw(d);
}

}  // namespace paw
