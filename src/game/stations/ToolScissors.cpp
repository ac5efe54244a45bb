// ToolScissors: cut, freeze and the draw order while in use.
#include "game/stations/ToolScissors.h"

#include "engine/render/SkeletonAnimation.h"

namespace paw::game {

// Loops the cutting animation and lends the scissors a draw order relative to the staff member's.
// Initialize has to run first: Deactivated writes back the order recorded there, or else the
// default 0.
void ToolScissors::Initialize() {
    if (!_Obj) return;
    _OriginOrder = _Obj->renderer().sortingOrder;
    Freeze(_Obj);
}

void ToolScissors::Activated() { Loop(_Obj, kCutAnimation, 1.0f); }

void ToolScissors::Activated(Renderer2D* Staff) {
    if (_Obj && Staff) _Obj->renderer().sortingOrder = Staff->sortingOrder + kOrderAboveStaff;
    Activated();
}

void ToolScissors::Deactivated() {
    if (!_Obj) return;
    Freeze(_Obj);
    _Obj->renderer().sortingOrder = _OriginOrder;
}

}  // namespace paw::game
