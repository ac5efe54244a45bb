// Offscreen: the renderer the app uses for screenshots and headless pictures.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace paw {

/// A software renderer of width × height pixels that needs no display (works with
/// SDL_VIDEODRIVER unset on a machine without one). Null with `error` set when it cannot be made.
std::unique_ptr<Renderer> MakeOffscreenRenderer(int width, int height, std::string& error);

}  // namespace paw
