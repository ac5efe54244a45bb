// TimeHelper: one-shot and repeating callbacks by id, each on a scene object of its own.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace paw::game {

class TimeHelper {
public:
    /// Calls `callback` once after `seconds`; with ignoreTimeScale the delay follows real time as
    /// the time scale is now. Returns the largest int when the callback is missing or seconds ≤ 0.
    static int SetTimer(std::function<void()> callback, float seconds, bool ignoreTimeScale = false);
    /// Calls `callback` after 0.01 s and then every `seconds`; −1 on the same bad input.
    static int SetRepeatTimer(std::function<void()> callback, float seconds, bool ignoreTimeScale = false);
    /// Stops and removes a timer; an id that is not running is ignored.
    static void KillTimer(int id);

    static bool IsRunning(int id) { return timerFuncDic().count(id) > 0; }
    /// Forgets every timer (their objects die with the scene); for tests.
    static void Reset();

private:
    static int Start(std::function<void()> callback, float seconds, bool ignoreTimeScale, bool repeat);
    static void OnTimerEnd(int id);
    static void OnRepeat(int id);
    static int& timerID();
    static std::map<int, std::function<void()>>& timerFuncDic();
    static std::map<int, Ref<SceneObject>>& timerObj();
};

}  // namespace paw::game
