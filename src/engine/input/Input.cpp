// Pointer dispatch to the UI and to world objects under the pointer.
#include "engine/input/Input.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"

namespace paw {

namespace {
// The world object a press went to, so release, click and drag go to it too.
Ref<SceneObject> g_pressed;
// The same for a press the UI took: the object handling it (null when the element hit handles
// nothing; the press is still the UI's).
Ref<SceneObject> g_uiPressed;

std::vector<PointerHandler*> HandlersOf(SceneObject& object) { return object.GetComponents<PointerHandler>(); }

// The object under `world` that takes pointer events: the topmost collider's whose object has a
// handler. Colliders of objects without one (a counter, a wall) let the pointer through to what
// lies below.
SceneObject* HandlerAt(Vec2 world, Scene& scene) {
    for (Collider2D* hit : Physics2D::PointQuery(world, &scene))
        if (!HandlersOf(hit->object()).empty()) return &hit->object();
    return nullptr;
}
}  // namespace

void Input::Queue(const PointerEvent& event) { queue_.push_back(event); }

void Input::QueueTap(Vec2 screen) {
    Queue({PointerPhase::Down, screen, 0});
    Queue({PointerPhase::Up, screen, 0});
}

void Input::Reset() {
    queue_.clear();
    down_ = up_ = held_ = overUi_ = false;
    position_ = {};
    g_pressed.Reset();
    g_uiPressed.Reset();
}

void Input::Dispatch(Scene& scene) {
    down_ = up_ = false;
    auto events = std::move(queue_);
    queue_.clear();
    for (const PointerEvent& e : events) {
        position_ = e.screen;
        if (e.phase == PointerPhase::Down) {
            down_ = held_ = true;
            lastDrag_ = e.screen;
        } else if (e.phase == PointerPhase::Up) {
            up_ = true;
            held_ = false;
        } else if (!held_) {
            continue;  // hovering is not dispatched
        }
        // A press goes to the UI when it lands on a raycast target; its drag and release follow it.
        if (e.phase == PointerPhase::Down) overUi_ = UiRaycast::Hit(scene, e.screen) != nullptr;
        if (overUi_)
            DispatchUi(scene, e);
        else
            DispatchWorld(scene, e);
    }
}

PointerEventData Input::DataFor(Scene& scene, const PointerEvent& e) {
    PointerEventData data;
    data.screen = e.screen;
    if (Camera* camera = Camera::Main(&scene)) data.world = camera->ScreenToWorld(e.screen);
    data.pointerId = e.pointerId;
    if (e.phase == PointerPhase::Move) {
        data.delta = e.screen - lastDrag_;
        lastDrag_ = e.screen;
    }
    return data;
}

void Input::DispatchUi(Scene& scene, const PointerEvent& e) {
    PointerEventData data = DataFor(scene, e);
    switch (e.phase) {
        case PointerPhase::Down: {
            SceneObject* target = UiRaycast::HandlerOf(UiRaycast::Hit(scene, e.screen));
            g_uiPressed = Ref<SceneObject>(target);
            if (!target) return;
            for (auto* h : HandlersOf(*target)) h->OnPointerDown(data);
            break;
        }
        case PointerPhase::Move: {
            if (SceneObject* pressed = g_uiPressed.Get())
                for (auto* h : HandlersOf(*pressed)) h->OnPointerDrag(data);
            break;
        }
        case PointerPhase::Up: {
            SceneObject* pressed = g_uiPressed.Get();
            g_uiPressed.Reset();
            if (!pressed) return;
            for (auto* h : HandlersOf(*pressed)) h->OnPointerUp(data);
            if (UiRaycast::HandlerOf(UiRaycast::Hit(scene, e.screen)) == pressed)
                for (auto* h : HandlersOf(*pressed)) h->OnPointerClick(data);
            break;
        }
    }
}

void Input::DispatchWorld(Scene& scene, const PointerEvent& e) {
    Camera* camera = Camera::Main(&scene);
    if (!camera) return;
    PointerEventData data = DataFor(scene, e);
    switch (e.phase) {
        case PointerPhase::Down: {
            SceneObject* target = HandlerAt(data.world, scene);
            g_pressed = Ref<SceneObject>(target);
            if (!target) return;
            for (auto* h : HandlersOf(*target)) h->OnPointerDown(data);
            break;
        }
        case PointerPhase::Move: {
            SceneObject* pressed = g_pressed.Get();
            if (!pressed) return;
            for (auto* h : HandlersOf(*pressed)) h->OnPointerDrag(data);
            break;
        }
        case PointerPhase::Up: {
            SceneObject* pressed = g_pressed.Get();
            g_pressed.Reset();
            if (!pressed) return;
            for (auto* h : HandlersOf(*pressed)) h->OnPointerUp(data);
            // A click needs the release over the same object, with no UI element on top of it.
            if (!UiRaycast::Hit(scene, e.screen) && HandlerAt(data.world, scene) == pressed)
                for (auto* h : HandlersOf(*pressed)) h->OnPointerClick(data);
            break;
        }
    }
}

}  // namespace paw
