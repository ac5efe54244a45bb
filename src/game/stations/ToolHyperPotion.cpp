// ToolHyperPotion: spoon, circle and bubbles.
#include "game/stations/ToolHyperPotion.h"

namespace paw::game {

void ToolHyperPotion::Initialize() { Deactivated(); }

void ToolHyperPotion::Activated() {
    Loop(_Spoon, kSpoonAnimation, 1.0f);
    if (_EnergyCircle) _EnergyCircle->Activated();
    if (_Bubble) _Bubble->Play();
}

// The bubbles are not stopped: their one burst runs out by itself.
void ToolHyperPotion::Deactivated() {
    Freeze(_Spoon);
    if (_EnergyCircle) _EnergyCircle->Deactivated();
}

}  // namespace paw::game
