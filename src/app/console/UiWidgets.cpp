// Which UI objects are widgets, and how the console describes them.
#include "app/console/UiWidgets.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Pointer.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RichText.h"
#include "engine/ui/ScreenWidget.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInteractable.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace paw::app {

using nlohmann::ordered_json;

namespace {
/// The component that takes the object's presses, or null.
const Component* HandlerComponent(const SceneObject& object) {
    // The first match in component order wins. The cast goes sideways from Component to
    // PointerHandler, so it finds handlers of different component classes alike. Whether the
    // component is enabled is not asked here, unlike in DrawnGraphic.
    for (auto& c : object.components())
        if (!c->IsDestroying() && dynamic_cast<const PointerHandler*>(c.get())) return c.get();
    return nullptr;
}

// Returns the first graphic that is enabled and not being destroyed, or null. A disabled graphic
// therefore does not make its object a widget.
const UiGraphic* DrawnGraphic(const SceneObject& object) {
    for (auto& c : object.components())
        if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->enabled && !c->IsDestroying()) return g;
    return nullptr;
}

/// What a text shows: rich-text tags are markup, not words.
std::string ShownText(const UiText& text) {
    // Without rich text the string is shown literally, so anything that looks like a tag is kept
    // as it is.
    if (!text.richText) return text.text;
    std::string out;
    for (const TextRun& run : RichText::Parse(text.text, text.color, text.fontSize)) out += run.text;
    return out;
}

// Joins with single spaces and skips empty pieces, so "Buy", "" and "10" give "Buy 10" without a
// double gap.
void Append(std::string& into, const std::string& more) {
    if (more.empty()) return;
    if (!into.empty()) into += ' ';
    into += more;
}

/// The texts a control shows: its own and its children's, not looking into children that are
/// controls of their own or switched off.
void CollectLabel(const SceneObject& object, std::string& into) {
    // The object's own text comes before its children's, so the label reads in tree order.
    if (const auto* text = object.GetComponent<UiText>(); text && text->enabled) Append(into, ShownText(*text));
    for (auto& child : object.children())
        if (child->activeSelf() && !child->IsDestroying() && !HandlerComponent(*child)) CollectLabel(*child, into);
}

// A thing of the world the interface lists (a product label), and whether the loading screen
// hides it.
const ScreenWidget* WorldWidget(const SceneObject& object) { return object.GetComponent<ScreenWidget>(); }

// With no main camera there is no cover to hide anything, so the answer is false.
bool BehindCover(const Scene& scene) {
    const Camera* camera = Camera::Main(&scene);
    return camera && camera->ShownCover();
}

// The comparisons are strict, so a rectangle that only touches an edge is off the screen: x = -50
// with w = 50 ends at 0 and fails. One without area fails as well.
bool OnScreen(const Rect& r) {
    Vec2 screen = Canvas::CurrentScreen();
    return r.w > 0.0f && r.h > 0.0f && r.x < screen.x && r.x + r.w > 0.0f && r.y < screen.y && r.y + r.h > 0.0f;
}

// Stopping at an inactive object skips its whole subtree, which loses nothing because no child of
// it can be active in the hierarchy.
void CollectWorldWidgets(const Scene& scene, SceneObject& object, std::vector<SceneObject*>& out) {
    if (object.IsDestroying() || !object.activeInHierarchy()) return;
    if (IsVisibleWidget(scene, object) && WorldWidget(object)) out.push_back(&object);
    for (auto& child : object.children()) CollectWorldWidgets(scene, *child, out);
}

double Tenth(float v) { return std::round(static_cast<double>(v) * 10.0) / 10.0; }

// Goes on through inactive objects, unlike CollectWorldWidgets; only those being destroyed are
// skipped, together with everything below them.
void CollectWidgets(SceneObject& object, std::vector<SceneObject*>& out) {
    if (object.IsDestroying()) return;
    if (IsWidget(object)) out.push_back(&object);
    for (auto& child : object.children()) CollectWidgets(*child, out);
}
}  // namespace

bool IsWidget(const SceneObject& object) {
    if (object.IsDestroying()) return false;
    // Asked before the UiRect test, because a ScreenWidget counts without having a UiRect.
    if (WorldWidget(object)) return true;
    if (!object.GetComponent<UiRect>()) return false;
    // A UiRect that only arranges its children, with neither a drawn graphic nor a handler, is not
    // a widget.
    return DrawnGraphic(object) || HandlerComponent(object);
}

Rect WidgetRect(const SceneObject& object) {
    Rect r{};
    if (const ScreenWidget* world = WorldWidget(object)) {
        // On failure a fresh rectangle is returned instead of whatever the call may have left in
        // `r`.
        if (!world->WidgetScreenRect(r)) return {};
        return r;
    }
    const UiRect* rect = object.GetComponent<UiRect>();
    return rect ? rect->ScreenRect() : r;
}

bool IsVisibleWidget(const Scene& scene, const SceneObject& object) {
    if (!IsWidget(object) || !object.activeInHierarchy()) return false;
    if (WorldWidget(object)) return !BehindCover(scene) && OnScreen(WidgetRect(object));
    const UiRect* rect = object.GetComponent<UiRect>();
    // `rect` cannot be null here: the object passed IsWidget and is not a world widget, so it must
    // have a UiRect.
    const Canvas* canvas = rect->canvas();
    std::vector<Canvas*> drawing = Canvas::InDrawingOrder(scene);
    // An object can be active and laid out while its canvas is not among those drawn, so the
    // canvas is looked up in the drawing list.
    if (!canvas || std::find(drawing.begin(), drawing.end(), canvas) == drawing.end()) return false;
    // On the screen, and not clipped away by a mask above it (a list's rows out of its window).
    bool shown = false;
    // Walks the canvas to find this one object, because its clip comes with the placement handed
    // out on the way. If the walk never reaches the object, `shown` stays false.
    canvas->Traverse(Canvas::CurrentScreen(), [&](SceneObject& o, const UiPlacement& placement) {
        if (&o != &object) return;
        Rect r = placement.rect;
        if (placement.clip) {
            const Rect& c = *placement.clip;
            // Intersects the rectangle with the clip. For a clip from y = 0 to 100, a row at y =
            // 90 with height 40 keeps 10. A row at y = 120 would get 100 - 120 = -20, which is
            // held at 0 so that OnScreen rejects it.
            const float left = std::max(r.x, c.x), top = std::max(r.y, c.y);
            const float right = std::min(r.x + r.w, c.x + c.w), bottom = std::min(r.y + r.h, c.y + c.h);
            r = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
        }
        shown = OnScreen(r);
    });
    return shown;
}

std::vector<SceneObject*> VisibleWidgets(const Scene& scene) {
    std::vector<SceneObject*> out;
    // The world's widgets are drawn first, under every canvas.
    for (auto& root : scene.roots()) CollectWorldWidgets(scene, *root, out);
    Vec2 screen = Canvas::CurrentScreen();
    for (const Canvas* canvas : Canvas::InDrawingOrder(scene))
        canvas->Walk(screen, [&](SceneObject& object, const Rect&) {
            // Walk supplies the order and IsVisibleWidget the decision, so this list and the
            // "visible" field of a single widget follow the same rule.
            if (IsVisibleWidget(scene, object)) out.push_back(&object);
        });
    return out;
}

std::vector<SceneObject*> WidgetsUnder(SceneObject& root) {
    std::vector<SceneObject*> out;
    CollectWidgets(root, out);
    return out;
}

// Expects an object that passes IsWidget. The cases go from most to least specific: a world
// widget, then something that takes presses, then a bare graphic.
ordered_json DescribeWidget(const SceneObject& object) {
    ordered_json out;
    out["path"] = object.Path();
    const Component* handler = HandlerComponent(object);
    std::string text;
    if (const ScreenWidget* world = WorldWidget(object)) {
        out["type"] = handler ? handler->TypeName() : std::string("World");
        text = world->WidgetText();
    } else if (handler) {
        // The handler is preferred to the graphic, so a button drawn with an image is listed under
        // its handler's type, with the texts below it as its label.
        out["type"] = handler->TypeName();
        CollectLabel(object, text);
    } else if (const UiGraphic* graphic = DrawnGraphic(object);
               const auto* own = dynamic_cast<const UiText*>(graphic)) {
        out["type"] = "Text";
        text = ShownText(*own);
    } else {
        // `graphic` is still in scope from the condition above, and not null for a widget: without
        // a ScreenWidget or a handler, a drawn graphic is all that can have made it one.
        out["type"] = dynamic_cast<const UiImage*>(graphic) ? std::string("Image") : graphic->TypeName();
    }
    if (!text.empty()) out["text"] = text;
    // A UiInteractable reports its own state, any other handler counts as true, and an object with
    // neither gets no such field.
    if (const auto* interactable = object.GetComponent<UiInteractable>())
        out["interactable"] = interactable->IsInteractable();
    else if (handler)
        out["interactable"] = true;
    // The clip IsVisibleWidget works with is not applied here, nor in WidgetCentre.
    Rect r = WidgetRect(object);
    out["rect"] = {Tenth(r.x), Tenth(r.y), Tenth(r.w), Tenth(r.h)};
    return out;
}

// A rectangle at (100, 200) sized 80 by 40 gives (140, 220).
Vec2 WidgetCentre(const SceneObject& object) {
    Rect r = WidgetRect(object);
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

}  // namespace paw::app
