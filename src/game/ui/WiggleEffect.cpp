// The bounce and the press.
#include "game/ui/WiggleEffect.h"

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiInteractable.h"
#include "game/core/GameSettings.h"

namespace paw::game {

namespace {
// Scales an object around the size it had at creation: the bounce follows a curve on unscaled
// frame time, the press shrinks in a straight line on fixed steps. Each trigger restarts its own
// clock and wakes the behaviour, which rests again only when neither animation is running. A
// finished press stays at 0.85 of the size, and within this class only a bounce brings it back.
constexpr float kPressTime = 0.1f;
constexpr float kPressedScale = 0.85f;
}  // namespace

void WiggleEffect::OnCreate() { scale_ = object().transform().localScale(); }

float WiggleEffect::WiggleFactor(float t) {
    // The cubic gives 0.95, 1.05, 0.97 and 1 at x = 0, 1, 2 and 3; t = 0.2 is x = 3, so the curve
    // meets this cut-off without a jump.
    if (t >= kDuration) return 1.0f;
    float x = 15.0f * t;
    return 0.95f + 0.28666666f * x - 0.235f * x * x + 0.048333332f * x * x * x;
}

void WiggleEffect::TriggerWiggle() {
    if (wiggling_ || GameSettings::ReducedMotion()) return;
    for (auto* part : object().GetComponents<UiInteractable>())
        if (!part->IsInteractable()) return;
    wiggling_ = true;
    elapsed_ = 0.0f;
    object().transform().SetLocalScale(scale_ * 0.95f);
    SetResting(false);
}

void WiggleEffect::TriggerPress() {
    if (GameSettings::ReducedMotion()) return;
    pressing_ = true;
    pressElapsed_ = 0.0f;
    SetResting(false);
}

void WiggleEffect::RestWhenStill() {
    if (!wiggling_ && !pressing_) SetResting(true);
}

void WiggleEffect::OnFrame() {
    if (!wiggling_) return RestWhenStill();
    elapsed_ += Time::unscaledDelta;
    if (elapsed_ >= kDuration) {
        wiggling_ = false;
        object().transform().SetLocalScale(scale_);
        return RestWhenStill();
    }
    object().transform().SetLocalScale(scale_ * WiggleFactor(elapsed_));
}

void WiggleEffect::OnFixedStep() {
    if (!pressing_) return RestWhenStill();
    pressElapsed_ = std::min(kPressTime, pressElapsed_ + Time::fixedDelta);
    float f = 1.0f + (kPressedScale - 1.0f) * (pressElapsed_ / kPressTime);
    object().transform().SetLocalScale(scale_ * f);
    if (pressElapsed_ >= kPressTime) pressing_ = false;
}

}  // namespace paw::game
