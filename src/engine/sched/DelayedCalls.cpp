// Delayed calls by name.
#include "engine/sched/DelayedCalls.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/time/Time.h"

namespace paw {

// Keeps delayed calls in one list and runs the due ones from RunDue, measured on Time::time.
// Schedule adds an entry and raises the owner's invokeCount_; Drop marks it cancelled and lowers
// that count, and Compact erases marked entries. depth_ holds the erasing back while a RunDue pass
// has raw pointers to entries, so a callback can cancel calls of the same pass.
void DelayedCalls::Schedule(Behaviour* owner, const std::string& name, float delaySeconds, float intervalSeconds,
                            std::function<void()> fn) {
    auto call = std::make_unique<Call>();
    call->seq = nextSeq_++;
    call->owner = owner;
    call->name = name;
    call->dueAt = Time::time + static_cast<double>(std::max(0.0f, delaySeconds));
    call->interval = intervalSeconds;
    call->frameMark = Time::frameCount;
    call->fn = std::move(fn);
    if (owner) ++owner->invokeCount_;
    calls_.push_back(std::move(call));
}

// The early return keeps one call from lowering the owner's count twice.
void DelayedCalls::Drop(Call& call) {
    if (call.cancelled) return;
    call.cancelled = true;
    if (call.owner) --call.owner->invokeCount_;
}

void DelayedCalls::Cancel(const Behaviour* owner, const std::string& name) {
    for (auto& c : calls_)
        if (c->owner == owner && c->name == name) Drop(*c);
    Compact();
}

void DelayedCalls::CancelAll(const Behaviour* owner) {
    for (auto& c : calls_)
        if (c->owner == owner) Drop(*c);
    Compact();
}

bool DelayedCalls::IsScheduled(const Behaviour* owner, const std::string& name) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](auto& c) { return !c->cancelled && c->owner == owner && c->name == name; });
}

bool DelayedCalls::AnyScheduled(const Behaviour* owner) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](auto& c) { return !c->cancelled && c->owner == owner; });
}

size_t DelayedCalls::Count() const {
    return static_cast<size_t>(std::count_if(calls_.begin(), calls_.end(), [](auto& c) { return !c->cancelled; }));
}

void DelayedCalls::RunDue() {
    ++depth_;
    double now = Time::time + Time::kEpsilon;
    uint64_t frame = Time::frameCount;
    // Due calls are collected before any runs. The pointers survive a callback's Schedule, since
    // calls_ may reallocate but each Call stays in its unique_ptr.
    std::vector<Call*> due;
    for (auto& c : calls_)
        if (!c->cancelled && c->dueAt <= now && c->frameMark < frame) due.push_back(c.get());
    std::sort(due.begin(), due.end(),
              [](Call* a, Call* b) { return a->dueAt != b->dueAt ? a->dueAt < b->dueAt : a->seq < b->seq; });
    for (Call* c : due) {
        if (c->cancelled) continue;  // cancelled by an earlier call of this pass
        if (c->interval < 0.0f) {
            // Moved out and dropped before it runs, so inside its own callback a one-shot no
            // longer counts as scheduled and can schedule its name again.
            auto fn = std::move(c->fn);
            Drop(*c);
            fn();
        } else {
            // Stepping from dueAt instead of the current time keeps the rhythm: due at 1.0 with
            // interval 0.5 and run at 1.2, it is next due at 1.5. Run at 3.0, it moves to 3.0 and
            // the missed runs are skipped.
            c->dueAt += static_cast<double>(c->interval);
            if (c->dueAt < Time::time) c->dueAt = Time::time;  // never more than once per frame
            c->frameMark = frame;
            c->fn();
        }
    }
    --depth_;
    Compact();
}

void DelayedCalls::Compact() {
    if (depth_ > 0) return;
    calls_.erase(std::remove_if(calls_.begin(), calls_.end(), [](auto& c) { return c->cancelled; }), calls_.end());
}

void DelayedCalls::Clear() {
    for (auto& c : calls_) Drop(*c);
    calls_.clear();
}

}  // namespace paw
