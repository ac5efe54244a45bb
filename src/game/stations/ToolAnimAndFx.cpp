// ToolAnimAndFx: appear, making and idle steps, the repeated smoke and the bonus station.
#include "game/stations/ToolAnimAndFx.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace paw::game {

// Drives a station from names set in scene data: enabling it schedules the appear animation,
// Activated starts the making loop, smoke and sprite change, and Deactivated returns to idle.
// Appear, activation and track clearing pass through ForwardToBonus, so the second station acts
// before this one.
template <typename F>
void ToolAnimAndFx::ForwardToBonus(F&& call) {
    ToolAnimAndFx* bonus = _BonusTool.Get();
    // If A and B name each other, A calls B and B calls A, where the chain ends; A's own steps
    // then run twice.
    if (!bonus || forwarding_) return;
    forwarding_ = true;
    call(*bonus);
    forwarding_ = false;
}

void ToolAnimAndFx::OnEnable() {
    if (!_Obj) return;
    // Enabling again before the pending call has run leaves one DoAppear scheduled, not two.
    CancelInvoke("DoAppear");
    // One frame on, after whatever the scene's own set-up starts on the skeleton this frame.
    Invoke("DoAppear", Time::delta, [this] { DoAppear(); });
}

void ToolAnimAndFx::DoAppear() {
    ForwardToBonus([](ToolAnimAndFx& bonus) { bonus.DoAppear(); });
    if (!_AppearAnimName.empty()) PlayOnce(_Obj, _AppearAnimName, 1.0f);
}

void ToolAnimAndFx::Activated() {
    ForwardToBonus([](ToolAnimAndFx& bonus) { bonus.Activated(); });
    if (_Obj) PlayActionAnimation();
    if (_FX) {
        // Must be set before DoSmoke, which does nothing while the flag is clear.
        _FXOn = true;
        Show(_FX);
        DoSmoke();
    }
    if (_UseSprite && _MainChange && !_ActiveSprite.empty()) _MainChange->sprite = _ActiveSprite;
    if (_UseShowHide && _MainChange) _MainChange->enabled = true;
}

void ToolAnimAndFx::Deactivated() {
    ClearTrack();
    if (_FX) {
        _FXOn = false;
        CancelInvoke("DoSmoke");
        StopEffect(_FX);
    }
    if (_UseSprite && _MainChange && !_IdleSprite.empty()) _MainChange->sprite = _IdleSprite;
    if (!_UseShowHide && _MainChange) _MainChange->enabled = true;
}

void ToolAnimAndFx::PlayActionAnimation() {
    if (!_ActivateAnimName.empty()) Loop(_Obj, _ActivateAnimName, _TimeScale);
}

void ToolAnimAndFx::ClearTrack() {
    ForwardToBonus([](ToolAnimAndFx& bonus) { bonus.ClearTrack(); });
    if (!_Obj) return;
    if (_IdleAnimName.empty()) {
        Freeze(_Obj);
        return;
    }
    // _Obj was checked above, so a false result here means the animation name is missing.
    if (!Loop(_Obj, _IdleAnimName, 1.0f))
        Log::Errorf("{}: ToolAnimAndFx cannot loop idle animation \"{}\": the skeleton has no such animation",
                    object().name(), _IdleAnimName);
}

void ToolAnimAndFx::DoSmoke() {
    // Each beat schedules the next, giving puffs at 0, 2 and 4 seconds until Deactivated clears
    // the flag and cancels the pending call.
    if (_FXOn) PlayAndRepeat("DoSmoke", kSmokeInterval, _FX, [this] { DoSmoke(); });
}

}  // namespace paw::game
