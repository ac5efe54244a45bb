// Covering the view with the background.
#include "game/ui/FitScreenBackGround.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/sched/TweenTargets.h"

namespace paw::game {

// Scales a background evenly so that it fills the view. DoFitScreen measures the picture and hands
// its world size to CoverScale, which works out one factor for the height and one for the width:
// an 8 × 8 picture, a half-height of 5 and a 1000 × 500 screen give 1.25 and 2.5, so the scale is
// 2.5.
float FitScreenBackGround::CoverScale(float w, float h, float halfHeight, float screenW, float screenH) {
    if (w <= 0.0f || h <= 0.0f || screenH <= 0.0f) return 1.0f;
    float b = 2.0f * halfHeight / h;
    float c = (2.0f * halfHeight / screenH) * screenW / w;
    if (b >= 1.0f && c >= 1.0f && (b == 1.0f || c == 1.0f)) return 1.0f;
    return std::max(b, c);
}

void FitScreenBackGround::DoFitScreen() {
    const Resizable* picture = nullptr;
    for (const auto& c : object().components())
        if (auto* r = dynamic_cast<const Resizable*>(c.get())) {
            picture = r;
            break;
        }
    if (!picture) return;
    // lossyScale includes this object's own scale, so without the reset a second call would
    // measure the already fitted picture. The parents' scale still counts.
    transform().SetLocalScale({1.0f, 1.0f});
    Vec2 size = picture->GetSize();
    Vec2 world = transform().lossyScale();
    Camera* cam = Camera::Main();
    float halfHeight = cam ? cam->halfHeight : 4.75f;
    float s = CoverScale(size.x * world.x, size.y * world.y, halfHeight, static_cast<float>(Screen::width),
                         static_cast<float>(Screen::height));
    transform().SetLocalScale({s, s});
}

}  // namespace paw::game
