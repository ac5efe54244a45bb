// The offscreen renderer factory.
#include "platform/sdl/Offscreen.h"

#include "platform/sdl/SdlRenderer.h"

namespace paw {

std::unique_ptr<Renderer> MakeOffscreenRenderer(int width, int height, std::string& error) {
    return SdlRenderer::Offscreen(width, height, error);
}

}  // namespace paw
