// Presses on the interface and on the shop floor.
#include "app/autoplay/ScreenTaps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Collider2D.h"
#include "engine/input/Input.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiInteractable.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiRect.h"
#include "game/ui/BaseUI.h"
#include "game/ui/CameraManager.h"
#include "game/ui/UIManager.h"

namespace paw::app {

namespace {
Vec2 CentreOf(const Rect& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }

// The shop floor between the heads-up bars, in screen pixels: a tap there reaches the world.
bool OnOpenFloor(Vec2 screen) {
    const Vec2 size = Canvas::CurrentScreen();
    return screen.x >= 0 && screen.x < size.x && screen.y > size.y * 0.16f && screen.y < size.y * 0.84f;
}

// Whether a press at `world` reaches `target`: no interface over it, and the topmost object under
// it that takes pointers is the target.
bool PressReaches(Vec2 world, const SceneObject& target) {
    Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec2 screen = camera->WorldToScreen(world);
    if (!OnOpenFloor(screen) || UiRaycast::Hit(*target.scene(), screen)) return false;
    for (Collider2D* hit : Physics2D::PointQuery(world))
        if (!hit->object().GetComponents<PointerHandler>().empty()) return &hit->object() == &target;
    return false;
}
}  // namespace

bool ScreenTaps::Pressable(const SceneObject& widget) {
    if (!widget.activeInHierarchy()) return false;
    for (const auto* part : widget.GetComponents<UiInteractable>())
        if (!part->IsInteractable()) return false;
    const auto* rect = widget.GetComponent<UiRect>();
    if (!rect || !widget.scene()) return false;
    const Vec2 centre = CentreOf(rect->ScreenRect());
    // The press must land on the widget itself, not on something drawn over it.
    SceneObject* hit = UiRaycast::Hit(*widget.scene(), centre);
    return hit && (hit == &widget || hit->IsChildOf(&widget) || UiRaycast::HandlerOf(hit) == &widget);
}

bool ScreenTaps::ScreenShown() {
    const game::UIManager* ui = game::UIManager::Existing();
    const Canvas* screens = ui ? ui->popupCanvas.Get() : nullptr;
    if (!screens) return false;
    for (const auto& child : screens->object().children())
        if (child->activeSelf() && child->GetComponent<game::BaseUI>()) return true;
    return false;
}

bool ScreenTaps::Click(const SceneObject& widget) {
    if (!Pressable(widget)) return false;
    Input::QueueTap(CentreOf(widget.GetComponent<UiRect>()->ScreenRect()));
    return true;
}

bool ScreenTaps::TapOn(const SceneObject& target, bool scrollToIt) {
    Camera* camera = Camera::Main();
    if (!camera) return false;
    const Collider2D* collider = target.GetComponent<Collider2D>();
    const Vec2 centre = collider ? collider->WorldCenter() : target.transform().position();
    // Rings of points around the centre, the outermost well inside a label or a box (a point on
    // the very edge may fall outside once it has been through the screen's pixels).
    constexpr float kStep = 0.12f;
    for (int ring = 0; ring <= 3; ++ring)
        for (int dy = -ring; dy <= ring; ++dy)
            for (int dx = -ring; dx <= ring; ++dx) {
                if (std::max(std::abs(dx), std::abs(dy)) != ring) continue;
                const Vec2 at = centre + Vec2{static_cast<float>(dx) * kStep, static_cast<float>(dy) * kStep};
                if (PressReaches(at, target)) {
                    Input::QueueTap(camera->WorldToScreen(at));
                    return true;
                }
            }
    // Out of view or under the bars: drag the shop to bring it to the middle (as far as the
    // shop's edges allow); that is this try's press, and the tap comes at the next.
    if (!scrollToIt || OnOpenFloor(camera->WorldToScreen(centre))) return false;
    return ScrollToMiddle(target);
}

bool ScreenTaps::ScrollToMiddle(const SceneObject& target) {
    auto* pan = game::CameraManager::Instance();
    if (!pan) return false;
    const Collider2D* collider = target.GetComponent<Collider2D>();
    const Vec2 centre = collider ? collider->WorldCenter() : target.transform().position();
    const float before = pan->CameraPos().y;
    pan->SetCameraPos({0.0f, centre.y});
    return pan->CameraPos().y != before;
}

bool ScreenTaps::ScrollTowards(const SceneObject& widget, const SceneObject& view) {
    const auto* rect = widget.GetComponent<UiRect>();
    const auto* window = view.GetComponent<UiRect>();
    if (!rect || !window) return false;
    const Rect r = rect->ScreenRect();
    const Rect w = window->ScreenRect();
    const float notches = r.y + r.h > w.y + w.h ? -1.0f : r.y < w.y ? 1.0f : 0.0f;  // down shows what is below
    if (notches == 0.0f) return false;
    Input::QueueWheel(CentreOf(w), notches);
    return true;
}

bool ScreenTaps::TapFloor() {
    Camera* camera = Camera::Main();
    Scene* scene = Scene::Current();
    if (!camera || !scene) return false;
    const Vec2 size = Canvas::CurrentScreen();
    for (int row = 2; row < 9; ++row)
        for (int column = 0; column < 6; ++column) {
            const Vec2 screen{size.x * (0.08f + 0.168f * static_cast<float>(column)),
                              size.y * 0.1f * static_cast<float>(row)};
            if (UiRaycast::Hit(*scene, screen)) continue;
            bool free = true;
            for (Collider2D* hit : Physics2D::PointQuery(camera->ScreenToWorld(screen)))
                if (!hit->object().GetComponents<PointerHandler>().empty()) free = false;
            if (!free) continue;
            Input::QueueTap(screen);
            return true;
        }
    return false;
}

}  // namespace paw::app
