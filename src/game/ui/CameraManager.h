// CameraManager: the shop scrolls vertically under the finger, between the stage's edge markers.
// Made with the scene, it fits the camera to the screen's shape once (FittedHalfHeight).
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "game/core/SingletonMono.h"

namespace paw::game {

class CameraManager final : public SingletonMono<CameraManager> {
public:
    /// The camera's half-height the shop is laid out for, on a 9:16 screen.
    static constexpr float _DefaultSize = 4.75f;
    static constexpr float _DefaultWidth = 1080.0f;
    /// World units the view moves per notch of the mouse wheel (up shows what lies above).
    static constexpr float kWheelStep = 0.6f;
    /// The shop is laid out for a 9:16 screen (height / width). A narrower one, as most phones
    /// are, sees more of the shop's height instead of less of its width, up to 21:9; past that
    /// the sides are cut.
    static constexpr float kDesignTall = 16.0f / 9.0f;
    static constexpr float kTallestFitted = 21.0f / 9.0f;

    Vec2 origin{};
    Vec2 difference{};
    bool drag = false;
    Vec2 BottomPoint{0.0f, -1.0e6f};
    Vec2 TopPoint{0.0f, 1.0e6f};
    float camHalfHeight = _DefaultSize;
    /// Shares of the screen's height that the interface's bars cover at the top and the bottom:
    /// the view may pass the edge markers by as much, so that nothing of the shop has to stay
    /// under a bar.
    float topBarShare = 0.0f;
    float bottomBarShare = 0.0f;

    /// The stage's top and bottom markers; the camera is clamped between them at once.
    void SetEdgePoint(Vec2 topPoint, Vec2 bottomPoint);
    /// Moves the camera (x is the caller's; the view never passes an edge; the bottom wins on a
    /// stage shorter than the view).
    void SetCameraPos(Vec2 pos);
    Vec2 CameraPos() const;
    /// Whether the pointer is over an interface element.
    static bool IsPointerOverUIElement();
    /// The camera's half-height on a screen of that size: `halfHeight` on a 9:16 screen or a
    /// wider one; on a narrower one, as much taller as keeps the 9:16 width in view.
    static float FittedHalfHeight(float halfHeight, int screenWidth, int screenHeight);

protected:
    void OnSingletonCreate() override;
    void OnLateFrame() override;

private:
    Camera* MainCam();
    Ref<Camera> _MainCam;
};

}  // namespace paw::game
