// ToolHPPotion: fire, spoon and bubbles.
#include "game/stations/ToolHPPotion.h"

namespace paw::game {

void ToolHPPotion::Initialize() {
    if (SetUpEnergy()) Deactivated();
}

// Without _Energy the fire and its grow are skipped like any other absent part.
void ToolHPPotion::Activated() {
    Loop(_Energy, kFireAnimation);
    Loop(_Spoon, kSpoonAnimation, 1.0f);
    if (_Bubble) {
        _BubbleOn = true;
        Show(_Bubble);
        DoBubble();
    }
    GrowEnergy(*this);
}

void ToolHPPotion::Deactivated() {
    Freeze(_Spoon);
    StopEffect(_Bubble);
    _BubbleOn = false;
    CancelInvoke("DoBubble");
    ShrinkEnergy(*this);
}

void ToolHPPotion::DoBubble() {
    if (_BubbleOn) PlayAndRepeat("DoBubble", kBubbleInterval, _Bubble, [this] { DoBubble(); });
}

}  // namespace paw::game
