// Timer firing.
#include "game/core/timers/TimerBehavior.h"

namespace paw::game {

// Schedules through the engine's delayed calls and looks up the callback when the call fires, so
// it may be set after scheduling.
void TimerBehavior::StartOnce(float seconds) {
    timer = seconds;
    Invoke("TimerEnd", seconds, [this] {
        if (onTimerEnd) onTimerEnd(timerID);
    });
}

void TimerBehavior::StartRepeating(float seconds) {
    timer = seconds;
    InvokeRepeating("RepeatTimer", 0.01f, seconds, [this] {
        if (onRepeatTimerEvent) onRepeatTimerEvent(timerID);
    });
}

}  // namespace paw::game
