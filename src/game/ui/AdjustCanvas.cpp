// Matching width or height.
#include "game/ui/AdjustCanvas.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace paw::game {

float AdjustCanvas::MatchFor(Vec2 screen) {
    if (!(screen.x > 0.0f)) return 0.0f;
    // Two decimals, halves to even (the default rounding mode of nearbyint).
    double ratio = std::nearbyint(static_cast<double>(screen.y) / screen.x * 100.0) / 100.0;
    return ratio < 1.78 ? 1.0f : 0.0f;
}

void AdjustCanvas::Adjust() {
    Vec2 screen = Canvas::CurrentScreen();
    adjustedFor_ = screen;
    if (auto* canvas = object().GetComponent<Canvas>()) canvas->matchWidthOrHeight = MatchFor(screen);
}

void AdjustCanvas::OnLateFrame() {
    Vec2 screen = Canvas::CurrentScreen();
    if (screen.x != adjustedFor_.x || screen.y != adjustedFor_.y) Adjust();
}

}  // namespace paw::game
