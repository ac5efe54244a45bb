// WiggleEffect: a short bounce of an object's scale (down to 0.95, up to about 1.05 and back in
// 0.2 s) that buttons play when they fire, and a press that shrinks it to 0.85 and holds.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace paw::game {

class WiggleEffect final : public Behaviour {
public:
    static constexpr float kDuration = 0.2f;

    void TriggerWiggle();
    void TriggerPress();
    bool IsWiggling() const { return wiggling_; }
    /// The bounce's scale factor t seconds into it.
    static float WiggleFactor(float t);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnFixedStep() override;

private:
    /// Neither bouncing nor pressed: the walks pass it by until the next trigger.
    void RestWhenStill();

    Vec2 scale_{1.0f, 1.0f};
    bool wiggling_ = false;
    float elapsed_ = 0.0f;
    bool pressing_ = false;
    float pressElapsed_ = 0.0f;
};

}  // namespace paw::game
