// ToolMPPotion: fire and bubbles.
#include "game/stations/ToolMPPotion.h"

namespace paw::game {

// Runs a fire and a bubble effect that repeats while _BubbleOn holds. Activated sets the flag
// before calling DoBubble, which plays nothing without it; Deactivated clears it and cancels the
// repeat still pending.
void ToolMPPotion::Initialize() {
    if (SetUpEnergy()) Deactivated();
}

void ToolMPPotion::Activated() {
    if (!_Energy) return;
    Loop(_Energy, kFireAnimation);
    if (_Bubble) {
        _BubbleOn = true;
        Show(_Bubble);
        DoBubble();
    }
    GrowEnergy(*this);
}

void ToolMPPotion::Deactivated() {
    if (!_Energy) return;
    StopEffect(_Bubble);
    _BubbleOn = false;
    CancelInvoke("DoBubble");
    ShrinkEnergy(*this);
}

void ToolMPPotion::DoBubble() {
    if (_BubbleOn) PlayAndRepeat("DoBubble", kBubbleInterval, _Bubble, [this] { DoBubble(); });
}

}  // namespace paw::game
