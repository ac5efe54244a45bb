// ToolCook: smoke with an opening puff, and the use and idle loops.
#include "game/stations/ToolCook.h"

namespace paw::game {

void ToolCook::Initialize() {
    if (_Energy) Deactivated();
}

void ToolCook::Activated() {
    if (_Smoke) {
        Show(_Smoke);
        // A puff at once: the smoke's own first particles may come later in its cycle.
        _Smoke->Emit(1);
        _Smoke->Play();
    }
    Loop(_Energy, Use);
    Loop(_Tool2, Use);
}

void ToolCook::Deactivated() {
    StopEffect(_Smoke);
    Loop(_Energy, Idle);
    Loop(_Tool2, Idle);
}

}  // namespace paw::game
