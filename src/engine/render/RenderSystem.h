// RenderSystem: collects the visible world renderers, sorts them (layer, order, scene order) and
// sends their draw commands to a backend. The UI canvases draw after the world (by sort order),
// and overlays after them.
#pragma once

#include <functional>

namespace paw {

class Scene;
class Renderer;

class RenderSystem {
public:
    static void Render(Scene& scene, Renderer& renderer);
    /// Drawn after the world, in the order added; returns an id for RemoveOverlay.
    static int AddOverlay(std::function<void(Scene&, Renderer&)> draw);
    static void RemoveOverlay(int id);
};

}  // namespace paw
