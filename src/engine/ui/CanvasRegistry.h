// CanvasRegistry: every Canvas that exists, and for one scene the ones in it in scene order (depth
// first from the roots, an object's components before its children) — the order a walk of the
// whole tree would find them in. The order is kept until a canvas comes or goes or any scene's tree
// changes shape (Scene::StructureVersion), so asking for it every frame costs no walk of the tree.
// Main thread only, like the scene.
#pragma once

#include <vector>

namespace paw {

class Canvas;
class Scene;

class CanvasRegistry {
public:
    static void Add(Canvas* canvas);
    static void Remove(Canvas* canvas);
    /// The scene's canvases, active or not, in scene order; those of objects on their way out too
    /// (callers filter by what they need).
    static const std::vector<Canvas*>& InSceneOrder(const Scene& scene);
};

}  // namespace paw
