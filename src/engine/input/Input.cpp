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

// One press on its way to its handlers, the same for the UI and the world: the press goes to
// what `under` finds where it landed; its drags and its release go to that object; a click
// follows when `under` finds the same object where it was released.
template <typename Under>
void Route(Ref<SceneObject>& pressed, PointerPhase phase, const PointerEventData& data, Under under) {
    switch (phase) {
        case PointerPhase::Down: {
            SceneObject* target = under();
            pressed = Ref<SceneObject>(target);
            if (target)
                for (auto* h : HandlersOf(*target)) h->OnPointerDown(data);
            break;
        }
        case PointerPhase::Move:
            if (SceneObject* held = pressed.Get())
                for (auto* h : HandlersOf(*held)) h->OnPointerDrag(data);
            break;
        case PointerPhase::Up: {
            SceneObject* held = pressed.Get();
            pressed.Reset();
            if (!held) return;
            for (auto* h : HandlersOf(*held)) h->OnPointerUp(data);
            if (under() == held)
                for (auto* h : HandlersOf(*held)) h->OnPointerClick(data);
            break;
        }
    }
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
    Keyboard::Reset();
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
    Keyboard::Dispatch();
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
    Route(g_uiPressed, e.phase, DataFor(scene, e),
          [&] { return UiRaycast::HandlerOf(UiRaycast::Hit(scene, e.screen)); });
}

void Input::DispatchWorld(Scene& scene, const PointerEvent& e) {
    if (!Camera::Main(&scene)) return;
    const PointerEventData data = DataFor(scene, e);
    // A UI element over the release point keeps the world's click from happening.
    Route(g_pressed, e.phase, data,
          [&] { return UiRaycast::Hit(scene, e.screen) ? nullptr : HandlerAt(data.world, scene); });
}

}  // namespace paw
