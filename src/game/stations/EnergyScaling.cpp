// EnergyScaling: set-up, grow and shrink of the energy effect.
#include "game/stations/EnergyScaling.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"

namespace paw::game {

bool EnergyScaling::SetUpEnergy() {
    if (!_Energy) return false;
    _EnergyOriginScale = _Energy->transform().localScale();
    _Energy->transform().SetLocalScale({0.0f, 0.0f});
    return true;
}

void EnergyScaling::GrowEnergy(Behaviour& owner) {
    if (!_Energy) return;
    Replace(owner, Under::Grow, Running(Under::Shrink));
}

void EnergyScaling::ShrinkEnergy(Behaviour& owner) {
    if (!_Energy) return;
    // Already on its way out: starting again would pop it back to full size first.
    if (Running(Under::Shrink)) return;
    bool growing = Running(Under::Grow);
    if (_Energy->transform().localScale().SqrLength() < kZeroScale) {
        // A grow that has not taken its first step (making that ended in the frame it began)
        // showed the effect; it goes away again unseen.
        if (growing) {
            owner.StopRoutine(scaling_);
            _Energy->object().SetActive(false);
        }
        return;
    }
    Replace(owner, Under::Shrink, growing);
}

void EnergyScaling::Replace(Behaviour& owner, Under next, bool turnRound) {
    float startCount = turnRound ? std::max(0.0f, _MaxScaleTime - _ScaleTimeCount) : 0.0f;
    owner.StopRoutine(scaling_);
    under_ = next;
    scaling_ = owner.StartRoutine(next == Under::Grow ? Grow(startCount) : Shrink(startCount));
}

void EnergyScaling::SetScale(float fraction) { _Energy->transform().SetLocalScale(_EnergyOriginScale * fraction); }

// Accumulated steps are compared with the engine's slack, so ten steps of 0.02 s make 0.2 s.
Routine EnergyScaling::Grow(float startCount) {
    _Energy->object().SetActive(true);
    _ScaleTimeCount = startCount;
    while (_ScaleTimeCount + static_cast<float>(Time::kEpsilon) < _MaxScaleTime) {
        co_await FixedStep{};
        if (!_Energy) co_return;
        _ScaleTimeCount += Time::fixedDelta;
        SetScale(_ScaleTimeCount / _MaxScaleTime);
    }
    SetScale(1.0f);
}

Routine EnergyScaling::Shrink(float startCount) {
    _Energy->object().SetActive(true);
    _ScaleTimeCount = startCount;
    while (_ScaleTimeCount + static_cast<float>(Time::kEpsilon) < _MaxScaleTime) {
        co_await FixedStep{};
        if (!_Energy) co_return;
        _ScaleTimeCount += Time::fixedDelta;
        SetScale(1.0f - _ScaleTimeCount / _MaxScaleTime);
    }
    SetScale(0.0f);
    _Energy->object().SetActive(false);
}

}  // namespace paw::game
