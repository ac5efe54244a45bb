// Pointer dispatch to the UI and to world objects under the pointer.
#include "engine/input/Input.h"

#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/input/PressTakeover.h"
#include "engine/input/ScrollHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiRaycast.h"

namespace paw {

namespace {
// A press on its way: the object handling it, so that release, click and drag go to it too, and
// where it began.
struct Press {
    Ref<SceneObject> object;
    PointerEventData start;
};
// The world's press, and the UI's (its object is null when the element hit handles nothing; the
// press is still the UI's).
Press g_pressed;
Press g_uiPressed;

std::vector<PointerHandler*> HandlersOf(SceneObject& object) { return object.GetComponents<PointerHandler>(); }

// The object under `world` that takes pointer events: the topmost collider's whose object has a
// handler. Colliders of objects without one (a counter, a wall) let the pointer through to what
// lies below.
SceneObject* HandlerAt(Vec2 world, Scene& scene) {
    for (Collider2D* hit : Physics2D::PointQuery(world, &scene))
        if (!HandlersOf(hit->object()).empty()) return &hit->object();
    return nullptr;
}

// The nearest object above `pressed` that takes its press over after a drag of `moved`. An
// object that takes presses over itself keeps its own (a scroll view in another's content).
SceneObject* TakerOf(const SceneObject& pressed, Vec2 moved) {
    if (!pressed.GetComponents<PressTakeover>().empty()) return nullptr;
    for (SceneObject* o = pressed.parent(); o; o = o->parent())
        for (PressTakeover* t : o->GetComponents<PressTakeover>())
            if (t->TakesOver(pressed, moved)) return o;
    return nullptr;
}

// Hands a dragged press over to `taker`: the object pressed lets go without a click; the taker
// gets the press where it began and one drag over the whole way since.
void HandOver(Press& press, SceneObject& held, SceneObject& taker, const PointerEventData& data) {
    for (auto* h : HandlersOf(held)) h->OnPointerUp(data);
    press.object = Ref<SceneObject>(&taker);
    for (auto* h : HandlersOf(taker)) h->OnPointerDown(press.start);
    PointerEventData drag = data;
    drag.delta = data.screen - press.start.screen;
    for (auto* h : HandlersOf(taker)) h->OnPointerDrag(drag);
}

// One press on its way to its handlers, the same for the UI and the world: the press goes to
// what `under` finds where it landed; its drags and its release go to that object (unless an
// object above it takes the press over while it is dragged); a click follows when `under` finds
// the same object where it was released.
template <typename Under>
void Route(Press& press, PointerPhase phase, const PointerEventData& data, Under under) {
    switch (phase) {
        case PointerPhase::Down: {
            SceneObject* target = under();
            press = {Ref<SceneObject>(target), data};
            if (target)
                for (auto* h : HandlersOf(*target)) h->OnPointerDown(data);
            break;
        }
        case PointerPhase::Move: {
            SceneObject* held = press.object.Get();
            if (!held) break;
            if (SceneObject* taker = TakerOf(*held, data.screen - press.start.screen)) {
                HandOver(press, *held, *taker, data);
                break;
            }
            for (auto* h : HandlersOf(*held)) h->OnPointerDrag(data);
            break;
        }
        case PointerPhase::Up: {
            SceneObject* held = press.object.Get();
            press.object.Reset();
            if (!held) return;
            for (auto* h : HandlersOf(*held)) h->OnPointerUp(data);
            if (under() == held)
                for (auto* h : HandlersOf(*held)) h->OnPointerClick(data);
            break;
        }
    }
}
}  // namespace

void Input::Queue(const PointerEvent& event) {
    if (observer_) observer_->OnPointer(event);
    queue_.push_back(event);
}

void Input::QueueTap(Vec2 screen) {
    Queue({PointerPhase::Down, screen, 0});
    Queue({PointerPhase::Up, screen, 0});
}

void Input::QueueWheel(Vec2 screen, float amount) {
    if (observer_) observer_->OnWheel(screen, amount);
    wheelQueue_.push_back({screen, amount});
}

void Input::QueueText(std::string utf8) {
    if (observer_) observer_->OnText(utf8);
    Keyboard::QueueText(std::move(utf8));
}

void Input::QueueKey(Key key) {
    if (observer_) observer_->OnKey(key);
    Keyboard::QueueKey(key);
}

void Input::Reset() {
    queue_.clear();
    wheelQueue_.clear();
    down_ = up_ = held_ = overUi_ = false;
    position_ = {};
    wheelDelta_ = 0.0f;
    g_pressed = {};
    g_uiPressed = {};
    Keyboard::Reset();
}

void Input::Dispatch(Scene& scene) {
    DispatchPointers(scene);
    DispatchWheel(scene);
}

void Input::DispatchWheel(Scene& scene) {
    wheelDelta_ = 0.0f;
    auto events = std::move(wheelQueue_);
    wheelQueue_.clear();
    for (const ScrollEventData& e : events) {
        // Like a press: over any raycast target the wheel is the UI's, handled or not.
        if (SceneObject* hit = UiRaycast::Hit(scene, e.screen)) {
            if (SceneObject* handler = UiRaycast::ScrollHandlerOf(hit))
                for (auto* h : handler->GetComponents<ScrollHandler>()) h->OnScroll(e);
        } else {
            wheelDelta_ += e.amount;
        }
    }
}

void Input::DispatchPointers(Scene& scene) {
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
        // Nothing runs between this test and the press's own, so the press takes its answer.
        SceneObject* pressHit = nullptr;
        if (e.phase == PointerPhase::Down) overUi_ = (pressHit = UiRaycast::Hit(scene, e.screen)) != nullptr;
        if (overUi_)
            DispatchUi(scene, e, pressHit);
        else
            DispatchWorld(scene, e, pressHit);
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

void Input::DispatchUi(Scene& scene, const PointerEvent& e, SceneObject* pressHit) {
    auto hit = [&] { return e.phase == PointerPhase::Down ? pressHit : UiRaycast::Hit(scene, e.screen); };
    Route(g_uiPressed, e.phase, DataFor(scene, e), [&] { return UiRaycast::HandlerOf(hit()); });
}

void Input::DispatchWorld(Scene& scene, const PointerEvent& e, SceneObject* pressHit) {
    if (!Camera::Main(&scene)) return;
    const PointerEventData data = DataFor(scene, e);
    auto hit = [&] { return e.phase == PointerPhase::Down ? pressHit : UiRaycast::Hit(scene, e.screen); };
    // A UI element over the release point keeps the world's click from happening.
    Route(g_pressed, e.phase, data, [&] { return hit() ? nullptr : HandlerAt(data.world, scene); });
}

}  // namespace paw
