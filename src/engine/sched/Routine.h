// Routine: a C++20 coroutine owned by a behaviour that waits frames, seconds or fixed steps.
//
//   Routine Blink() {
//       co_await Seconds{2.0f};
//       co_await NextFrame{};
//       co_await StartRoutine(Other());   // waits until Other() has finished
//   }
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/sched/Coro.h"

namespace paw {

struct RoutineState;
class RoutineScheduler;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    /// `co_await Child()` inside a routine: runs the child under the same owner and waits for it.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}

private:
    explicit Routine(Handle h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

/// Names a running routine; awaiting it waits until it has finished or been stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(RoutineScheduler* scheduler, uint64_t id) : scheduler_(scheduler), id_(id) {}

    uint64_t id() const { return id_; }
    bool Running() const;
    explicit operator bool() const { return id_ != 0; }

    bool await_ready() const noexcept { return !Running(); }
    bool await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}

private:
    RoutineScheduler* scheduler_ = nullptr;
    uint64_t id_ = 0;
};

// --- waits ---

enum class WaitKind { None, NextFrame, Frames, Seconds, SecondsRealtime, FixedStep, EndOfFrame, Until, Child };

/// Resumes in the next frame, after the behaviours' OnFrame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes once `count` frames have begun since the wait started (1 = NextFrame).
struct Frames {
    int count = 1;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes when this much scaled time has passed (checked each frame, never in the same frame).
struct Seconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Like Seconds, on unscaled time.
struct SecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes right after the next fixed step (after every behaviour's OnFixedStep).
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes at the end of this frame, after rendering.
struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

/// Resumes in the first frame after this one in which `predicate` holds.
struct WaitUntil {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace paw
