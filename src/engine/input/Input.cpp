// Pointer dispatch to the UI and to world objects under the pointer.
#include "engine/input/Input.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"

namespace paw {

namespace {
// The world object a press went to, so release, click and drag go to it too.
Ref<SceneObject> g_pressed;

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

void Input::SetUiHandler(UiHandler handler) { uiHandler_ = std::move(handler); }

void Input::Reset() {
    queue_.clear();
    uiHandler_ = nullptr;
    down_ = up_ = held_ = overUi_ = false;
    position_ = {};
    g_pressed.Reset();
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
        bool tookIt = uiHandler_ && uiHandler_(e);
        if (e.phase == PointerPhase::Down) overUi_ = tookIt;
        if (!tookIt) DispatchWorld(scene, e);
    }
}

void Input::DispatchWorld(Scene& scene, const PointerEvent& e) {
    Camera* camera = Camera::Main(&scene);
    if (!camera) return;
    PointerEventData data;
    data.screen = e.screen;
    data.world = camera->ScreenToWorld(e.screen);
    data.pointerId = e.pointerId;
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
            data.delta = e.screen - lastDrag_;
            lastDrag_ = e.screen;
            for (auto* h : HandlersOf(*pressed)) h->OnPointerDrag(data);
            break;
        }
        case PointerPhase::Up: {
            SceneObject* pressed = g_pressed.Get();
            g_pressed.Reset();
            if (!pressed) return;
            for (auto* h : HandlersOf(*pressed)) h->OnPointerUp(data);
            // A click needs the release over the same object.
            if (HandlerAt(data.world, scene) == pressed)
                for (auto* h : HandlersOf(*pressed)) h->OnPointerClick(data);
            break;
        }
    }
}

}  // namespace paw
