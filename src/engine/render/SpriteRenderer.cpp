// Sprite draw commands.
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace paw {

// Turns the sprite's fields and transform into one SpriteDraw in screen units and passes it to the
// renderer.
void SpriteRenderer::Emit(const RenderContext& ctx) const {
    if (sprite.empty()) return;
    Vec2 world = size;
    // One non-positive component discards both, so {2, 0} takes the picture's whole size.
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
    d.angle = -transform().rotation();
    // The size above drops the sign of the scale, so mirroring is carried here; a negative scale
    // and flipX cancel out.
    d.flipX = flipX != (scale.x < 0.0f);
    d.flipY = flipY != (scale.y < 0.0f);
    d.color = color;
    ctx.renderer.Draw(d);
}

}  // namespace paw
