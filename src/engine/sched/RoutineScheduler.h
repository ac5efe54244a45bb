// RoutineScheduler: runs the scene's routines and resumes each when its wait is over.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/sched/Routine.h"

namespace paw {

class Behaviour;

struct RoutineState {
    uint64_t id = 0;
    Routine::Handle handle;
    Behaviour* owner = nullptr;
    RoutineScheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    uint64_t frameMark = 0;    // frame in which the wait began
    uint64_t frameTarget = 0;  // for Frames
    uint64_t fixedMark = 0;    // fixed step count when the wait began
    double resumeAt = 0.0;     // for Seconds / SecondsRealtime
    std::function<bool()> predicate;
    uint64_t waitingOn = 0;  // child routine id, for WaitKind::Child
    uint64_t parent = 0;     // the routine waiting on this one
    bool running = false;
    bool finished = false;
    bool stopRequested = false;
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Takes the routine and runs it at once up to its first wait.
    RoutineHandle Start(Behaviour* owner, Routine routine);
    void Stop(uint64_t id);
    void StopAllOf(Behaviour* owner);
    bool IsRunning(uint64_t id) const;
    size_t Count() const { return byId_.size(); }
    void Clear();

    // Frame phases.
    void ResumeAfterFixedStep();
    void ResumeFrame();
    void ResumeEndOfFrame();

    // Used by the awaiters.
    void BeginWait(RoutineState* state, WaitKind kind);
    /// Makes `waiter` wait for `child`; false when the child has already finished.
    bool WaitForChild(RoutineState* waiter, uint64_t child);
    RoutineState* Find(uint64_t id) const;

private:
    void Step(RoutineState* state);
    void Finish(RoutineState* state, bool completed);
    void Compact();
    template <typename Ready>
    void ResumeWhere(Ready ready);

    std::vector<std::unique_ptr<RoutineState>> routines_;
    std::unordered_map<uint64_t, RoutineState*> byId_;
    uint64_t nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace paw
