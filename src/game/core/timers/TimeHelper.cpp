// Timers by id.
#include "game/core/timers/TimeHelper.h"

#include <climits>
#include <string>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "game/core/timers/TimerBehavior.h"

namespace paw::game {

// Runs callbacks by id on top of the scene's delayed calls. Start gives each timer a number, an
// entry in both maps and a scene object whose TimerBehavior reports back with that number. The
// behaviour knows the id and not the user's callback, so erasing the map entry silences a timer
// even if its object is still there.
int& TimeHelper::timerID() {
    static int id = 1;
    return id;
}

std::map<int, std::function<void()>>& TimeHelper::timerFuncDic() {
    static std::map<int, std::function<void()>> map;
    return map;
}

std::map<int, Ref<SceneObject>>& TimeHelper::timerObj() {
    static std::map<int, Ref<SceneObject>> map;
    return map;
}

void TimeHelper::Reset() {
    timerFuncDic().clear();
    timerObj().clear();
    timerID() = 1;
}

int TimeHelper::SetTimer(std::function<void()> callback, float seconds, bool ignoreTimeScale) {
    // Written as a negated comparison so that NaN is refused as well.
    if (!callback || !(seconds > 0.0f)) return INT_MAX;
    return Start(std::move(callback), seconds, ignoreTimeScale, false);
}

int TimeHelper::SetRepeatTimer(std::function<void()> callback, float seconds, bool ignoreTimeScale) {
    if (!callback || !(seconds > 0.0f)) return -1;
    return Start(std::move(callback), seconds, ignoreTimeScale, true);
}

int TimeHelper::Start(std::function<void()> callback, float seconds, bool ignoreTimeScale, bool repeat) {
    Scene* scene = Scene::Current();
    if (!scene) return repeat ? -1 : INT_MAX;
    // Numbers are not reused until Reset, so a stale id cannot stop a newer timer.
    int id = timerID()++;
    SceneObject* object = scene->CreateObject(std::to_string(id));
    auto* behaviour = object->AddComponent<TimerBehavior>();
    behaviour->timerID = id;
    // Both entries are in place before the behaviour starts, because a firing that finds no
    // callback is dropped.
    timerFuncDic()[id] = std::move(callback);
    timerObj()[id] = object;
    // Delayed calls run on scaled time; scaling the delay by the current scale makes the timer
    // follow real time as the scale is now.
    float scale = (ignoreTimeScale && Time::timeScale > 0.0f) ? Time::timeScale : 1.0f;
    if (repeat) {
        behaviour->onRepeatTimerEvent = [](int timer) { OnRepeat(timer); };
        // At time scale 2, a 3 s interval that ignores the scale becomes 6 scaled seconds, which
        // pass in 3 real ones.
        behaviour->StartRepeating(seconds * scale);
    } else {
        behaviour->onTimerEnd = [](int timer) { OnTimerEnd(timer); };
        behaviour->StartOnce(seconds * scale);
    }
    return id;
}

void TimeHelper::OnTimerEnd(int id) {
    auto it = timerFuncDic().find(id);
    if (it == timerFuncDic().end()) return;
    std::function<void()> fn = it->second;  // a copy: the callback may set or kill timers
    fn();
    // Comes after the callback, so IsRunning is still true inside it; if the callback killed the
    // timer itself, this does nothing.
    KillTimer(id);
}

void TimeHelper::OnRepeat(int id) {
    auto it = timerFuncDic().find(id);
    if (it == timerFuncDic().end()) return;
    std::function<void()> fn = it->second;  // a copy: the callback may kill its own timer
    fn();
}

void TimeHelper::KillTimer(int id) {
    timerFuncDic().erase(id);
    auto it = timerObj().find(id);
    if (it == timerObj().end()) return;
    // The object may already have gone with its scene; its map entry is erased all the same.
    if (SceneObject* object = it->second.Get()) {
        if (Scene* scene = object->scene()) scene->Destroy(object);
    }
    timerObj().erase(it);
}

}  // namespace paw::game
