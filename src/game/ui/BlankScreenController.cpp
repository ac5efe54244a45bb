// The mask's move.
#include "game/ui/BlankScreenController.h"

#include <cmath>

#include "engine/time/Time.h"

namespace paw::game {

namespace {
// Eases a mask rectangle from the size it has to a target size. StartMove records the starting
// size, the difference and a zeroed clock, and OnFrame works out the size from these until the
// time has run out, so a move begun halfway through another sets off from the size reached.
constexpr float kPi = 3.14159265358979f;
}

Vec2 BlankScreenController::SizeAt(Vec2 origin, Vec2 delta, float t, float moveTime) {
    if (t > moveTime) return origin + delta;
    // cos((t × 180 / moveTime + 180)°): from −1 at the start to 1 at the end.
    const float f = (std::cos((t * 180.0f / moveTime + 180.0f) * kPi / 180.0f) + 1.0f) / 2.0f;
    // Halfway through, the angle is 270°, its cosine 0 and f 0.5.
    return origin + delta * f;
}

void BlankScreenController::StartMove(Vec2 target, bool showing) {
    UiRect* rect = _MaskObj.Get();
    if (!rect) return;
    _OriginVec = rect->sizeDelta;
    _ScaleVec = target - _OriginVec;
    _TimeCount = 0.0f;
    _OnShow = showing;
    _OnHide = !showing;
}

void BlankScreenController::Show() { StartMove(_ShowScale, true); }
void BlankScreenController::Hide() { StartMove(_HideScale, false); }

void BlankScreenController::SetShowScale() {
    if (UiRect* rect = _MaskObj.Get()) _ShowScale = rect->sizeDelta;
}

void BlankScreenController::OnFrame() {
    UiRect* rect = _MaskObj.Get();
    if (!rect || (!_OnShow && !_OnHide)) return;
    _TimeCount += Time::delta;
    rect->sizeDelta = SizeAt(_OriginVec, _ScaleVec, _TimeCount, _MoveTime);
    // The same strict comparison as in SizeAt, so the last frame has already written the exact end
    // size.
    if (_TimeCount > _MoveTime) _OnShow = _OnHide = false;
}

}  // namespace paw::game
