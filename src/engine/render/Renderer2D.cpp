// The render context shared by world renderers.
#include "engine/render/Renderer2D.h"

#include "engine/render/Camera.h"

namespace paw {

Vec2 RenderContext::WorldToScreen(Vec2 world) const { return camera.WorldToScreen(world, screen); }

}  // namespace paw
