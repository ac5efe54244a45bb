// CoinSpin: turns a coin about its vertical axis by squeezing its width.
#pragma once

#include "engine/core/Behaviour.h"

namespace paw::app {

class CoinSpin final : public Behaviour {
public:
    float turnsPerSecond = 0.6f;
    float phase = 0.0f;

protected:
    void OnFrame() override;

private:
    float angle_ = 0.0f;
};

}  // namespace paw::app
