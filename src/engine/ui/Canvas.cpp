// Canvas scaling, layout walk and drawing.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiLayoutRebuilder.h"
#include "engine/ui/UiRect.h"

namespace paw {

namespace {
void WalkObject(SceneObject& object, const Rect& parent, float scale, Vec2 screen,
                const std::function<void(SceneObject&, const Rect&)>& visit) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    const UiRect* rect = object.GetComponent<UiRect>();
    // An object without a UiRect (a plain grouping object) passes its parent's rectangle on.
    Rect own = rect ? rect->RectIn(parent) : parent;
    visit(object, Canvas::ToScreen(own, scale, screen));
    for (auto& child : object.children()) WalkObject(*child, own, scale, screen, visit);
}
}  // namespace

float Canvas::ScaleFor(Vec2 screen) const {
    if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f) || !(screen.x > 0.0f) || !(screen.y > 0.0f))
        return 1.0f;
    float byWidth = std::log2(screen.x / referenceResolution.x);
    float byHeight = std::log2(screen.y / referenceResolution.y);
    float match = Clamp01(matchWidthOrHeight);
    return std::exp2(byWidth + (byHeight - byWidth) * match);
}

Vec2 Canvas::ReferenceSizeFor(Vec2 screen) const { return screen / ScaleFor(screen); }

bool Canvas::IsRoot() const {
    for (const SceneObject* up = object().parent(); up; up = up->parent())
        if (up->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Walk(Vec2 screen, const std::function<void(SceneObject&, const Rect&)>& visit) const {
    Vec2 size = ReferenceSizeFor(screen);
    float scale = ScaleFor(screen);
    SceneObject& root = object();
    if (!root.activeInHierarchy() || root.IsDestroying()) return;
    UiLayoutRebuilder::RebuildIfDirty(root);
    Rect whole{0, 0, size.x, size.y};
    visit(root, ToScreen(whole, scale, screen));
    for (auto& child : root.children()) WalkObject(*child, whole, scale, screen, visit);
}

void Canvas::Draw(Renderer& renderer) const {
    Vec2 screen = CurrentScreen();
    float scale = ScaleFor(screen);
    Walk(screen, [&](SceneObject& object, const Rect& rect) {
        for (auto& c : object.components())
            if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->enabled && !c->IsDestroying())
                g->Draw(renderer, rect, scale);
    });
}

std::vector<Canvas*> Canvas::InDrawingOrder(const Scene& scene) {
    std::vector<Canvas*> out;
    for (Canvas* c : scene.FindObjectsOfType<Canvas>())
        if (c->enabled && !c->IsDestroying() && c->IsRoot()) out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

Vec2 Canvas::CurrentScreen() { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

Rect Canvas::ToScreen(const Rect& r, float scale, Vec2 screen) {
    return {r.x * scale, screen.y - (r.y + r.h) * scale, r.w * scale, r.h * scale};
}

}  // namespace paw
