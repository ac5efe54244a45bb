// CoinAction: a short coin pop — the object rises along a quarter sine and is removed soon after.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace paw::game {

class CoinAction final : public Behaviour {
public:
    /// How long after the pop ends the object is destroyed.
    static constexpr float kDestroyDelay = 0.2f;

    float _TimeCount = 0.0f;
    float _TimeMax = 0.35f;
    float _MaxY = 0.2f;
    bool _OnRun = false;
    Vec2 _OriginPosition{};
    Vec2 _Dir{};

    /// Starts the pop from where the object stands, hiding its second child.
    void Action();

protected:
    void OnFrame() override;
};

}  // namespace paw::game
