// ToolShield: both effects on while making.
#include "game/stations/ToolShield.h"

namespace paw::game {

void ToolShield::Initialize() { Deactivated(); }

void ToolShield::Activated() {
    ShowAndPlay(_Smoke);
    ShowAndPlay(_Stoke);
}

void ToolShield::Deactivated() {
    StopEffect(_Smoke);
    StopEffect(_Stoke);
}

}  // namespace paw::game
