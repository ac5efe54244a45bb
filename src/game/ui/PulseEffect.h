// PulseEffect: a marker that asks to be looked at (the affordable and next-stage arrows) grows
// and shrinks gently while it shows, in unscaled time.
#pragma once

#include "engine/core/Behaviour.h"

namespace paw::game {

class PulseEffect final : public Behaviour {
public:
    float period = 0.9f;   // seconds for one beat
    float amount = 0.12f;  // how much larger at the peak

    /// The scale `t` seconds into the beat.
    float ScaleAt(double t) const;

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    double started_ = 0.0;
};

}  // namespace paw::game
