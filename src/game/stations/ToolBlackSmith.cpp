// ToolBlackSmith: smoke and the growing fire.
#include "game/stations/ToolBlackSmith.h"

namespace paw::game {

void ToolBlackSmith::Initialize() {
    if (SetUpEnergy()) Deactivated();
}

void ToolBlackSmith::Activated() {
    ShowAndPlay(_Smoke);
    if (!_Energy) return;
    Loop(_Energy, kFireAnimation);
    GrowEnergy(*this);
}

void ToolBlackSmith::Deactivated() {
    StopEffect(_Smoke);
    ShrinkEnergy(*this);
}

}  // namespace paw::game
