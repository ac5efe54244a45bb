// Routine scheduling: waits, nesting and stopping.
#include "engine/sched/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"

namespace paw {

namespace {
// Runs coroutines step by step and resumes them from the frame phases or when a child ends. Start
// takes over the coroutine frame and Step resumes it up to its next wait, which the awaiters
// record through BeginWait. When the body is done or was stopped, Step calls Finish, which
// destroys the frame and wakes a waiting parent. States stay in routines_ until Compact erases
// them; DepthGuard holds that back during a step or pass, and lowers depth_ even when an exception
// passes through.
struct DepthGuard {
    explicit DepthGuard(int& d) : d_(d) { ++d_; }
    ~DepthGuard() { --d_; }
    int& d_;
};
}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

// The first step runs inside this call, so the routine may have finished by the time the handle is
// returned; the handle then reports that it isn't running. A refused routine gives an empty handle
// with id 0.
RoutineHandle RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    // A routine that switched its own owner off may still reach `co_await Child()` before its next
    // wait; the child must not outlive it on an owner that is off.
    if (!routine.Valid() || (owner && !owner->CanRunRoutines())) return {};
    auto state = std::make_unique<RoutineState>();
    RoutineState* raw = state.get();
    raw->id = nextId_++;
    raw->handle = routine.Release();
    // Must be set before the first Step, as the awaiters reach the state only through the promise.
    raw->handle.promise().state = raw;
    raw->owner = owner;
    raw->scheduler = this;
    routines_.push_back(std::move(state));
    byId_[raw->id] = raw;
    if (owner) ++owner->routineCount_;
    uint64_t id = raw->id;
    Step(raw);
    return RoutineHandle(this, id);
}

// Finish removes the id, so null covers finished, stopped and unknown routines alike. Id 0 is
// never given out, which lets it stand for "no parent".
RoutineState* RoutineScheduler::Find(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool RoutineScheduler::IsRunning(uint64_t id) const { return Find(id) != nullptr; }

void RoutineScheduler::Step(RoutineState* state) {
    DepthGuard guard(depth_);
    state->wait = WaitKind::None;
    state->running = true;
    state->handle.resume();
    state->running = false;
    // A routine stopped while it was running ends here, once it has suspended, and counts as not
    // completed.
    if (state->handle.done() || state->stopRequested) {
        // Copied out first because Finish destroys the promise that holds it. The rethrow waits
        // until the bookkeeping is done.
        std::exception_ptr error = state->handle.promise().error;
        Finish(state, !state->stopRequested);
        if (error) std::rethrow_exception(error);
    }
}

// Removes the id before looking at the parent, so a resumed parent already sees this routine as
// gone. A completed child resumes its parent within this call, without waiting for another frame.
void RoutineScheduler::Finish(RoutineState* state, bool completed) {
    if (state->finished) return;
    state->finished = true;
    if (state->handle) state->handle.destroy();
    state->handle = {};
    if (state->owner) --state->owner->routineCount_;
    byId_.erase(state->id);
    dirty_ = true;
    if (RoutineState* parent = Find(state->parent)) {
        // The parent is touched only if it is suspended on exactly this child; resuming a
        // coroutine that is already running is undefined.
        if (parent->wait == WaitKind::Child && parent->waitingOn == state->id && !parent->running) {
            if (completed) {
                Step(parent);
            } else {
                // A child that was stopped releases its parent at the next frame, so that stopping
                // many routines at once never runs one of them midway.
                parent->wait = WaitKind::NextFrame;
                parent->frameMark = Time::frameCount;
            }
        }
    }
    if (depth_ == 0) Compact();
}

// A coroutine must not be destroyed while it executes, so a running one is only flagged and Step
// finishes it. Unknown ids are ignored.
void RoutineScheduler::Stop(uint64_t id) {
    RoutineState* state = Find(id);
    if (!state) return;
    if (state->running) {
        state->stopRequested = true;
        return;
    }
    Finish(state, false);
}

void RoutineScheduler::StopAllOf(Behaviour* owner) {
    // Without the guard, the first Finish could compact routines_ while the loop is still indexing
    // it.
    DepthGuard guard(depth_);
    for (size_t i = 0; i < routines_.size(); ++i) {
        RoutineState* s = routines_[i].get();
        if (s->finished || s->owner != owner) continue;
        if (s->running)
            s->stopRequested = true;
        else
            Finish(s, false);
    }
}

// Destroys the frames without going through Finish, so no parent is woken. Owner counts drop only
// for unfinished routines, since Finish has already lowered the others.
void RoutineScheduler::Clear() {
    for (auto& s : routines_) {
        if (s->handle) s->handle.destroy();
        s->handle = {};
        if (!s->finished && s->owner) --s->owner->routineCount_;
        s->finished = true;
    }
    routines_.clear();
    byId_.clear();
}

void RoutineScheduler::Compact() {
    if (!dirty_ || depth_ > 0) return;
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(), [](auto& s) { return s->finished; }),
                    routines_.end());
    dirty_ = false;
}

template <typename Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    {
        DepthGuard guard(depth_);
        // Routines started or re-armed during this pass wait for the next one.
        for (size_t i = 0, n = routines_.size(); i < n; ++i) {
            // Fetched by index on each turn, because a Step may start routines and reallocate
            // routines_. The state itself stays put in its unique_ptr.
            RoutineState* s = routines_[i].get();
            if (s->finished || s->running || !ready(*s)) continue;
            Step(s);
        }
    }
    // Placed after the guard's block, since Compact does nothing while depth_ is above zero.
    Compact();
}

void RoutineScheduler::ResumeAfterFixedStep() {
    // A wait begun at step count 7 is ready once the count reaches 8.
    uint64_t fixed = Time::fixedStepCount;
    ResumeWhere([fixed](const RoutineState& s) { return s.wait == WaitKind::FixedStep && fixed > s.fixedMark; });
}

void RoutineScheduler::ResumeFrame() {
    uint64_t frame = Time::frameCount;
    double time = Time::time;
    double unscaled = Time::unscaledTime;
    ResumeWhere([&](const RoutineState& s) {
        switch (s.wait) {
            case WaitKind::NextFrame:
                return frame > s.frameMark;
            case WaitKind::Frames:
                return frame >= s.frameTarget;
            case WaitKind::Seconds:
                // Both tests are needed: by time alone, Seconds{0} could resume in the frame that
                // began it.
                return frame > s.frameMark && time + Time::kEpsilon >= s.resumeAt;
            case WaitKind::SecondsRealtime:
                return frame > s.frameMark && unscaled + Time::kEpsilon >= s.resumeAt;
            case WaitKind::Until:
                // The frame test comes first, so the predicate isn't called in the frame where the
                // wait began.
                return frame > s.frameMark && s.predicate && s.predicate();
            // FixedStep and EndOfFrame have phases of their own, and Child is woken by Finish.
            default:
                return false;
        }
    });
}

void RoutineScheduler::ResumeEndOfFrame() {
    // Only those already waiting: one that waits for the end of the frame again gets the next one.
    std::vector<uint64_t> ready;
    for (auto& s : routines_)
        if (!s->finished && !s->running && s->wait == WaitKind::EndOfFrame) ready.push_back(s->id);
    {
        DepthGuard guard(depth_);
        // Each id is looked up again, as an earlier step in this loop may have stopped or finished
        // that routine.
        for (uint64_t id : ready)
            if (RoutineState* s = Find(id); s && s->wait == WaitKind::EndOfFrame && !s->running) Step(s);
    }
    Compact();
}

// Records the starting marks that the resume tests compare against; awaiters with a target or
// predicate add it afterwards.
void RoutineScheduler::BeginWait(RoutineState* state, WaitKind kind) {
    state->wait = kind;
    state->frameMark = Time::frameCount;
    state->fixedMark = Time::fixedStepCount;
}

// Links both ways: waitingOn tells Finish that the wait is still for this child, and parent tells
// it whom to wake. The awaiters pass the result on, and false lets the waiter continue without
// suspending.
bool RoutineScheduler::WaitForChild(RoutineState* waiter, uint64_t child) {
    RoutineState* c = Find(child);
    if (!c) return false;
    BeginWait(waiter, WaitKind::Child);
    waiter->waitingOn = child;
    c->parent = waiter->id;
    return true;
}

// --- awaiters ---

namespace {
RoutineState* StateOf(Routine::Handle h) { return h.promise().state; }
}  // namespace

bool Routine::await_suspend(Handle parent) {
    RoutineState* p = StateOf(parent);
    // The child runs up to its first wait in here. If it finishes or is refused, WaitForChild
    // finds no such id and the parent goes straight on.
    RoutineHandle child = p->scheduler->Start(p->owner, std::move(*this));
    return p->scheduler->WaitForChild(p, child.id());
}

bool RoutineHandle::Running() const { return scheduler_ && scheduler_->IsRunning(id_); }

bool RoutineHandle::await_suspend(Routine::Handle waiter) {
    RoutineState* w = StateOf(waiter);
    if (!scheduler_) return false;
    return scheduler_->WaitForChild(w, id_);
}

void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState* s = StateOf(h);
    s->scheduler->BeginWait(s, WaitKind::NextFrame);
}

void Frames::await_suspend(Routine::Handle h) const {
    RoutineState* s = StateOf(h);
    s->scheduler->BeginWait(s, WaitKind::Frames);
    // Counts below 1 are raised to 1. Frames{3} begun in frame 10 resumes in frame 13.
    s->frameTarget = Time::frameCount + static_cast<uint64_t>(count < 1 ? 1 : count);
}

void Seconds::await_suspend(Routine::Handle h) const {
    RoutineState* s = StateOf(h);
    s->scheduler->BeginWait(s, WaitKind::Seconds);
    s->resumeAt = Time::time + static_cast<double>(seconds);
}

void SecondsRealtime::await_suspend(Routine::Handle h) const {
    RoutineState* s = StateOf(h);
    s->scheduler->BeginWait(s, WaitKind::SecondsRealtime);
    s->resumeAt = Time::unscaledTime + static_cast<double>(seconds);
}

void FixedStep::await_suspend(Routine::Handle h) const {
    RoutineState* s = StateOf(h);
    s->scheduler->BeginWait(s, WaitKind::FixedStep);
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineState* s = StateOf(h);
    s->scheduler->BeginWait(s, WaitKind::EndOfFrame);
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    RoutineState* s = StateOf(h);
    s->scheduler->BeginWait(s, WaitKind::Until);
    s->predicate = predicate;
}

}  // namespace paw
