// Camera mapping between screen pixels and world units.
#include "engine/render/Camera.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Screen.h"

namespace paw {

// Maps between pixels, whose y grows downwards from the top, and world units, whose y grows
// upwards, with one scale for both axes. The overloads taking a screen size undo each other; the
// shorter ones pass them the current Screen size.
Camera* Camera::Main(const Scene* scene) {
    if (!scene) scene = Scene::Current();
    return scene ? scene->FindObjectOfType<Camera>() : nullptr;
}

const SceneObject* Camera::ShownCover() const {
    const SceneObject* shown = cover.Get();
    return shown && shown->activeInHierarchy() ? shown : nullptr;
}

Vec2 Camera::WorldToScreen(Vec2 world, Vec2 screen) const {
    float ppu = PixelsPerUnit(screen);
    Vec2 c = transform().position();
    // On an 800 by 950 screen with halfHeight 4.75 the scale is 100, so a point one unit right of
    // and above the camera lands at (500, 375).
    return {(world.x - c.x) * ppu + screen.x * 0.5f, screen.y * 0.5f - (world.y - c.y) * ppu};
}

Vec2 Camera::ScreenToWorld(Vec2 pixel, Vec2 screen) const {
    float ppu = PixelsPerUnit(screen);
    Vec2 c = transform().position();
    return {(pixel.x - screen.x * 0.5f) / ppu + c.x, (screen.y * 0.5f - pixel.y) / ppu + c.y};
}

Vec2 Camera::WorldToScreen(Vec2 world) const {
    return WorldToScreen(world, {static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return ScreenToWorld(pixel, {static_cast<float>(Screen::width), static_cast<float>(Screen::height)});
}

Rect Camera::ViewRect(Vec2 screen) const {
    // Width follows the aspect ratio, so screen.y must not be zero: 1600 by 800 with halfHeight 4
    // gives 8.
    float halfWidth = halfHeight * screen.x / screen.y;
    Vec2 c = transform().position();
    return {c.x - halfWidth, c.y - halfHeight, halfWidth * 2.0f, halfHeight * 2.0f};
}

}  // namespace paw
