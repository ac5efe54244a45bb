// TimerBehavior: the behaviour on a timer's own object; fires its one-shot or repeating call
// through the engine's delayed calls.
#pragma once

#include <functional>

#include "engine/core/Behaviour.h"

namespace paw::game {

class TimerBehavior final : public Behaviour {
public:
    std::function<void(int)> onTimerEnd;
    std::function<void(int)> onRepeatTimerEvent;
    int timerID = 0;
    float timer = 0.0f;

    /// One call after `seconds` of scaled time.
    void StartOnce(float seconds);
    /// A first call after 0.01 s, then one every `seconds`.
    void StartRepeating(float seconds);
};

}  // namespace paw::game
