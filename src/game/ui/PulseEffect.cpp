// The beat.
#include "game/ui/PulseEffect.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/time/Time.h"
#include "game/core/GameSettings.h"

namespace paw::game {

float PulseEffect::ScaleAt(double t) const {
    // Written as a negation so that a NaN period is caught along with zero and negative ones
    // before the division.
    if (!(period > 0.0f)) return 1.0f;
    const double phase = std::fmod(t, static_cast<double>(period)) / static_cast<double>(period);
    // The cosine makes the beat start and end at scale 1 without a jump; with the defaults the
    // peak of 1.12 comes at 0.45 seconds.
    return 1.0f + amount * static_cast<float>(0.5 - 0.5 * std::cos(phase * 2.0 * 3.14159265358979));
}

// Each showing starts a fresh beat from the resting size.
void PulseEffect::OnEnable() { started_ = Time::unscaledTime; }

void PulseEffect::OnFrame() {
    // With reduced motion the marker rests at its own size.
    const float s = GameSettings::ReducedMotion() ? 1.0f : ScaleAt(Time::unscaledTime - started_);
    object().transform().SetLocalScale({s, s});
}

}  // namespace paw::game
