// ToolScrollChest: the drop, the jump and the repeated smoke.
#include "game/stations/ToolScrollChest.h"

#include "engine/time/Time.h"

namespace paw::game {

void ToolScrollChest::OnEnable() {
    if (!_Obj) return;
    CancelInvoke("DoAppear");
    // One frame on, after whatever the scene's own set-up starts on the skeleton this frame.
    Invoke("DoAppear", Time::delta, [this] { DoAppear(); });
}

void ToolScrollChest::DoAppear() { PlayOnce(_Obj, kAppearAnimation, 1.0f); }

void ToolScrollChest::Activated() {
    if (_Obj) PlayActionAnimation();
    if (_Smoke) {
        _SmokeOn = true;
        Show(_Smoke);
        DoSmoke();
    }
}

void ToolScrollChest::Deactivated() {
    ClearTrack();
    _SmokeOn = false;
    CancelInvoke("DoSmoke");
    StopEffect(_Smoke);
}

void ToolScrollChest::PlayActionAnimation() { Loop(_Obj, kActionAnimation, _TimeScale); }

void ToolScrollChest::ClearTrack() { Freeze(_Obj); }

void ToolScrollChest::DoSmoke() {
    if (_SmokeOn) PlayAndRepeat("DoSmoke", kSmokeInterval, _Smoke, [this] { DoSmoke(); });
}

}  // namespace paw::game
