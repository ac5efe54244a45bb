// Camera: orthographic view of the world; maps screen pixels to world units and back.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace paw {

class Scene;
class SceneObject;

class Camera final : public Component {
public:
    static constexpr float kDefaultHalfHeight = 4.75f;

    /// Half the visible height in world units.
    float halfHeight = kDefaultHalfHeight;
    Color background = Color::Hex(0x2B2235);
    /// While this object is active, the camera draws it alone (with its children): a screen that
    /// covers the world, such as the loading screen, hides what is built behind it.
    Ref<SceneObject> cover;

    /// The cover when it shows now (active in the hierarchy), else null.
    const SceneObject* ShownCover() const;

    /// The first camera on an active object of the current scene (or of `scene`).
    static Camera* Main(const Scene* scene = nullptr);

    float PixelsPerUnit(Vec2 screen) const { return screen.y / (2.0f * halfHeight); }
    Vec2 WorldToScreen(Vec2 world, Vec2 screen) const;
    Vec2 ScreenToWorld(Vec2 pixel, Vec2 screen) const;
    /// Against the current Screen size.
    Vec2 WorldToScreen(Vec2 world) const;
    Vec2 ScreenToWorld(Vec2 pixel) const;
    /// The visible world rectangle (lower-left corner, size).
    Rect ViewRect(Vec2 screen) const;
};

}  // namespace paw
