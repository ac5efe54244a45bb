// Collecting, sorting and drawing the world, then the canvases, then the overlays.
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace paw {

namespace {
// Draws one frame: publishes the screen size, clears to the main camera's background, gathers the
// enabled world renderers, sorts them and lets each emit its commands, then draws the canvases and
// finally the overlays. Without a main camera the world is skipped, yet canvases and overlays
// still draw over black. Overlays live in one static list shared by all scenes and stay until
// removed by id.
struct Item {
    const Renderer2D* renderer;
    int layer;
    int order;
    size_t sequence;
};

void Collect(const SceneObject& object, std::vector<Item>& out) {
    // Stopping here leaves out the whole subtree, not just this object.
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    for (auto& c : object.components()) {
        // The count so far becomes the sequence number; parents are visited before children, so at
        // equal layer and order a child draws over its parent.
        if (auto* r = dynamic_cast<const Renderer2D*>(c.get()); r && r->enabled && !c->IsDestroying())
            out.push_back({r, r->sortingLayerIndex(), r->sortingOrder, out.size()});
    }
    for (auto& ch : object.children()) Collect(*ch, out);
}

struct Overlay {
    int id;
    std::function<void(Scene&, Renderer&)> draw;
};
// Built on first use, so an overlay can be added even during static initialisation.
std::vector<Overlay>& Overlays() {
    static std::vector<Overlay> overlays;
    return overlays;
}
}  // namespace

void RenderSystem::Render(Scene& scene, Renderer& renderer) {
    Vec2 screen = renderer.ScreenSize();
    // Set before anything draws, so drawing code reads this frame's size.
    Screen::width = static_cast<int>(screen.x);
    Screen::height = static_cast<int>(screen.y);
    Camera* camera = Camera::Main(&scene);
    renderer.Begin(camera ? camera->background : Color::Black());
    if (camera) {
        std::vector<Item> items;
        // A shown cover replaces the world: only its own subtree is collected.
        if (const SceneObject* cover = camera->ShownCover())
            Collect(*cover, items);
        else
            for (auto& r : scene.roots()) Collect(*r, items);
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.layer != b.layer) return a.layer < b.layer;
            if (a.order != b.order) return a.order < b.order;
            return a.sequence < b.sequence;
        });
        RenderContext ctx{renderer, *camera, screen, camera->PixelsPerUnit(screen)};
        for (auto& item : items) item.renderer->Emit(ctx);
    }
    for (Canvas* canvas : Canvas::InDrawingOrder(scene)) canvas->Draw(renderer);
    for (auto& o : Overlays()) o.draw(scene, renderer);
}

int RenderSystem::AddOverlay(std::function<void(Scene&, Renderer&)> draw) {
    static int nextId = 1;
    Overlays().push_back({nextId, std::move(draw)});
    return nextId++;
}

void RenderSystem::RemoveOverlay(int id) {
    auto& o = Overlays();
    o.erase(std::remove_if(o.begin(), o.end(), [id](const Overlay& e) { return e.id == id; }), o.end());
}

}  // namespace paw
