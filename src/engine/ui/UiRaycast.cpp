// Hit testing the canvases.
#include "engine/ui/UiRaycast.h"

#include "engine/core/SceneObject.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScrollHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiGraphic.h"

namespace paw {

namespace {
// Finds the object under a screen point, then the ancestor that handles it. Hit walks the canvases
// in reverse drawing order and asks TakesPointer about each object whose placed rectangle and clip
// contain the point. The object found can then go to HandlerOf or ScrollHandlerOf, which climb the
// parents through NearestWith.
bool TakesPointer(const SceneObject& object, Vec2 screen, const Rect& rect) {
    if (!UiCanvasGroup::BlocksRaycasts(object)) return false;
    for (auto& c : object.components())
        if (auto* g = dynamic_cast<const UiGraphic*>(c.get());
            g && g->enabled && g->raycastTarget && !c->IsDestroying() && g->Hits(screen, rect))
            return true;
    return false;
}

template <typename Handler>
SceneObject* NearestWith(SceneObject* hit) {
    for (SceneObject* o = hit; o; o = o->parent()) {
        if (!o->GetComponents<Handler>().empty()) return o;
        // Tested after the handler check, so a handler on the root canvas object itself is still
        // found before the climb stops.
        if (auto* c = o->GetComponent<Canvas>(); c && c->IsRoot()) break;
    }
    return nullptr;
}
}  // namespace

SceneObject* UiRaycast::Hit(const Scene& scene, Vec2 screen) {
    std::vector<Canvas*> canvases = Canvas::InDrawingOrder(scene);
    Vec2 size = Canvas::CurrentScreen();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        SceneObject* top = nullptr;
        (*it)->Traverse(size, [&](SceneObject& object, const UiPlacement& placement) {
            // A placement without a clip is limited by its own rectangle alone.
            bool inside = placement.rect.Contains(screen) && (!placement.clip || placement.clip->Contains(screen));
            // Later objects overwrite earlier ones, so the last match in the traversal wins.
            if (inside && TakesPointer(object, screen, placement.rect)) top = &object;
        });
        if (top) return top;
    }
    return nullptr;
}

SceneObject* UiRaycast::HandlerOf(SceneObject* hit) { return NearestWith<PointerHandler>(hit); }

SceneObject* UiRaycast::ScrollHandlerOf(SceneObject* hit) { return NearestWith<ScrollHandler>(hit); }

}  // namespace paw
