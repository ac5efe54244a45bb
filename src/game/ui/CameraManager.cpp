// Panning and clamping of the shop camera.
#include "game/ui/CameraManager.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/ui/TutorialGate.h"

namespace paw::game {

// Fits the shop's camera to the screen at creation, then scrolls it vertically by drag or wheel.
// Moves go through SetCameraPos, which clamps them with the half-height recorded here, so code
// that changes the camera's half-height later must update that copy too.
void CameraManager::OnSingletonCreate() {
    Camera* cam = MainCam();
    if (!cam) return;
    // From the shop's design size, not the camera's, so a second manager on the same camera
    // does not grow it again.
    const float fitted = FittedHalfHeight(_DefaultSize, Screen::width, Screen::height);
    if (fitted > _DefaultSize) cam->halfHeight = fitted;
    camHalfHeight = cam->halfHeight;
}

float CameraManager::FittedHalfHeight(float halfHeight, int screenWidth, int screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return halfHeight;
    const float tall = static_cast<float>(screenHeight) / static_cast<float>(screenWidth);
    if (tall <= kDesignTall) return halfHeight;
    // On a 1080 × 2340 screen tall is about 2.167, so 4.75 becomes 4.75 × 2.167 / 1.778, about
    // 5.79.
    return halfHeight * std::min(tall, kTallestFitted) / kDesignTall;
}

Camera* CameraManager::MainCam() {
    // A camera on this object is preferred to the main one, and the search is repeated as long as
    // none is held.
    if (!_MainCam) {
        Camera* cam = object().GetComponent<Camera>();
        _MainCam = cam ? cam : Camera::Main();
    }
    return _MainCam.Get();
}

bool CameraManager::IsPointerOverUIElement() { return Input::PointerOverUi(); }

void CameraManager::SetEdgePoint(Vec2 topPoint, Vec2 bottomPoint) {
    TopPoint = topPoint;
    BottomPoint = bottomPoint;
    SetCameraPos(CameraPos());
}

Vec2 CameraManager::CameraPos() const {
    // Being const, this does not search for a camera; until MainCam has found one the position
    // reads as zero.
    Camera* cam = _MainCam.Get();
    return cam ? cam->object().transform().position() : Vec2{};
}

void CameraManager::SetCameraPos(Vec2 pos) {
    // With the marker at −10, a half-height of 5 and a bar share of 0.1, the lowest centre is −10
    // + 5 − 1 = −6.
    const float bottom = BottomPoint.y + camHalfHeight - bottomBarShare * 2.0f * camHalfHeight;
    const float top = TopPoint.y - camHalfHeight + topBarShare * 2.0f * camHalfHeight;
    if (pos.y <= bottom)
        pos.y = bottom;
    else if (pos.y >= top)
        pos.y = top;
    if (Camera* cam = MainCam()) cam->object().transform().SetPosition(pos);
}

void CameraManager::OnLateFrame() {
    Camera* cam = MainCam();
    if (!cam) return;
    if (IsPointerOverUIElement() || TutorialGate::HoldsCamera()) return;
    // The mouse wheel scrolls the shop too (a turn the interface took never arrives here).
    if (float wheel = Input::WheelDelta(); wheel != 0.0f && !Input::GetPointerHeld())
        SetCameraPos({0.0f, CameraPos().y + wheel * kWheelStep});
    if (Input::GetPointerHeld()) {
        Vec2 world = cam->ScreenToWorld(Input::PointerPosition());
        difference = world - CameraPos();
        if (!drag) {
            drag = true;
            origin = world;
        }
        // Keeps the grabbed world point under the pointer. Grabbed at y 2 with the camera at 0, a
        // pointer now at world y 3 gives a difference of 3 and moves the camera to −1.
        SetCameraPos({0.0f, origin.y - difference.y});
    } else {
        drag = false;
    }
}

}  // namespace paw::game
