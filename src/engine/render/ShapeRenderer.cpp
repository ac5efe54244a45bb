// Shape draw commands.
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace paw {

// Turns a shape in world units into one screen-space command: the scale's sign is dropped, pivot
// height and angle are reversed for the y-down screen, and the corner radius follows the vertical
// scale alone.
void ShapeRenderer::Emit(const RenderContext& ctx) const {
    Vec2 scale = transform().lossyScale();
    ShapeDraw d;
    d.kind = shape;
    d.position = ctx.WorldToScreen(transform().position());
    d.size = {std::fabs(size.x * scale.x) * ctx.pixelsPerUnit, std::fabs(size.y * scale.y) * ctx.pixelsPerUnit};
    d.pivot = {pivot.x, 1.0f - pivot.y};
    d.angle = -transform().rotation();
    d.cornerRadius = cornerRadius * std::fabs(scale.y) * ctx.pixelsPerUnit;
    d.color = color;
    ctx.renderer.Draw(d);
}

}  // namespace paw
