// Canvas scaling, layout walk and drawing.
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasRegistry.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiLayoutRebuilder.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRect.h"

namespace paw {

namespace {
// Maps an object's layout space (reference units) to the canvas's: p -> origin + factor * p.
struct ScaleFrame {
    Vec2 origin{};
    Vec2 factor{1.0f, 1.0f};

    Rect Map(const Rect& r) const {
        return {origin.x + factor.x * r.x, origin.y + factor.y * r.y, factor.x * r.w, factor.y * r.h};
    }
};

Rect Intersect(const Rect& a, const Rect& b) {
    float left = std::max(a.x, b.x);
    float top = std::max(a.y, b.y);
    float right = std::min(a.x + a.w, b.x + b.w);
    float bottom = std::min(a.y + a.h, b.y + b.h);
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

struct WalkContext {
    float scale;
    Vec2 screen;
    const Canvas::Enter& enter;
    const Canvas::Leave& leave;
};

void WalkObject(SceneObject& object, const Rect& parent, const ScaleFrame& frame, const std::optional<Rect>& clip,
                const WalkContext& walk) {
    if (!object.activeInHierarchy() || object.IsDestroying()) return;
    const UiRect* rect = object.GetComponent<UiRect>();
    // An object without a UiRect (a plain grouping object) passes its parent's rectangle on and
    // scales about its centre.
    Rect own = rect ? rect->RectIn(parent) : parent;
    Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    Vec2 local = object.transform().localScale();
    Vec2 s{std::abs(local.x), std::abs(local.y)};
    // Scaling about the pivot P: q -> P + s * (q - P), then the parent's frame.
    Vec2 at{own.x + pivot.x * own.w, own.y + pivot.y * own.h};
    ScaleFrame inner{frame.origin + Vec2::Scale(frame.factor, at - Vec2::Scale(at, s)), Vec2::Scale(frame.factor, s)};

    UiPlacement placement;
    placement.rect = Canvas::ToScreen(inner.Map(own), walk.scale, walk.screen);
    placement.scale = walk.scale * std::min(inner.factor.x, inner.factor.y);
    placement.clip = clip;
    placement.masks = UiMask::Clips(object);
    if (placement.masks) placement.clip = clip ? Intersect(*clip, placement.rect) : placement.rect;
    walk.enter(object, placement);
    for (auto& child : object.children()) WalkObject(*child, own, inner, placement.clip, walk);
    if (walk.leave) walk.leave(object, placement);
}
}  // namespace

Canvas::Canvas() { CanvasRegistry::Add(this); }
Canvas::~Canvas() { CanvasRegistry::Remove(this); }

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

void Canvas::Traverse(Vec2 screen, const Enter& enter, const Leave& leave) const {
    SceneObject& root = object();
    if (!root.activeInHierarchy() || root.IsDestroying()) return;
    UiLayoutRebuilder::RebuildIfDirty(root);
    Vec2 size = ReferenceSizeFor(screen);
    WalkContext walk{ScaleFor(screen), screen, enter, leave};
    Rect whole{0, 0, size.x, size.y};
    UiPlacement placement{ToScreen(whole, walk.scale, screen), walk.scale, std::nullopt, UiMask::Clips(root)};
    if (placement.masks) placement.clip = placement.rect;
    enter(root, placement);
    for (auto& child : root.children()) WalkObject(*child, whole, ScaleFrame{}, placement.clip, walk);
    if (leave) leave(root, placement);
}

void Canvas::Walk(Vec2 screen, const std::function<void(SceneObject&, const Rect&)>& visit) const {
    Traverse(screen, [&](SceneObject& object, const UiPlacement& placement) { visit(object, placement.rect); });
}

void Canvas::Draw(Renderer& renderer) const {
    Traverse(
        CurrentScreen(),
        [&](SceneObject& object, const UiPlacement& placement) {
            if (placement.masks) renderer.PushClip(placement.rect);
            // A graphic scaled to nothing draws nothing (and its text is not laid out at size 0).
            if (!(placement.scale > 0.0f)) return;
            for (auto& c : object.components())
                if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->enabled && !c->IsDestroying())
                    g->Draw(renderer, placement.rect, placement.scale);
        },
        [&](SceneObject&, const UiPlacement& placement) {
            if (placement.masks) renderer.PopClip();
        });
}

namespace {
/// Whether the object or one above it is on its way out (the tree walks do not go below those).
bool InDyingSubtree(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o->IsDestroying()) return true;
    return false;
}
}  // namespace

std::vector<Canvas*> Canvas::InDrawingOrder(const Scene& scene) {
    std::vector<Canvas*> out;
    // A cover over the world (the loading screen) hides the interface built behind it too, except
    // the canvases meant to show over it.
    const Camera* camera = Camera::Main(&scene);
    const SceneObject* cover = camera ? camera->ShownCover() : nullptr;
    for (Canvas* c : CanvasRegistry::InSceneOrder(scene))
        if (c->enabled && c->object().activeInHierarchy() && !c->IsDestroying() && !InDyingSubtree(c->object()) &&
            c->IsRoot() && (!cover || c->overCover || c->object().IsChildOf(cover)))
            out.push_back(c);
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

Vec2 Canvas::CurrentScreen() { return {static_cast<float>(Screen::width), static_cast<float>(Screen::height)}; }

Rect Canvas::ToScreen(const Rect& r, float scale, Vec2 screen) {
    return {r.x * scale, screen.y - (r.y + r.h) * scale, r.w * scale, r.h * scale};
}

}  // namespace paw
