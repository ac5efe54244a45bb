// Text draw commands.
#include "engine/render/TextRenderer.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"

namespace paw {

// Turns non-empty text into one TextDraw. Only the vertical scale affects its size, by magnitude:
// fontSize 0.5, scale -2 and 100 pixels per unit give 100.
void TextRenderer::Emit(const RenderContext& ctx) const {
    if (text.empty()) return;
    TextDraw d;
    d.text = text;
    d.position = ctx.WorldToScreen(transform().position());
    d.pixelSize = fontSize * std::fabs(transform().lossyScale().y) * ctx.pixelsPerUnit;
    d.align = align;
    d.color = color;
    d.bold = bold;
    ctx.renderer.Draw(d);
}

}  // namespace paw
