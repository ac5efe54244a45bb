// Event<Args...>: a piece of news with any number of listeners, called in the order they
// subscribed. A listener either belongs to an object (a behaviour, a scene object) and ends by
// itself when that object is destroyed, or is held by a Subscription handle and ends with it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace paw {

namespace detail {
/// Shared between an event's listener entry and the handle that may end it.
struct ListenerState {
    bool live = true;
};
}  // namespace detail

/// Ends its listener when destroyed or reset. Move-only; an empty handle does nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::ListenerState> state) : state_(std::move(state)) {}
    Subscription(Subscription&& other) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            state_ = std::move(other.state_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (state_) state_->live = false;
        state_.reset();
    }
    /// Whether the listener is still called (false once the event itself has gone, too).
    bool Active() const { return state_ && state_->live && state_.use_count() > 1; }

private:
    std::shared_ptr<detail::ListenerState> state_;
};

template <typename... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    // An event belongs to one owner: copying a behaviour's event would copy its listeners.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Listens for as long as `owner` exists.
    void Subscribe(const Object& owner, Listener listener) { Add(owner.Token(), std::move(listener)); }
    /// Listens until the returned handle is destroyed or reset.
    [[nodiscard]] Subscription Subscribe(Listener listener) { return Subscription(Add(nullptr, std::move(listener))); }

    /// Calls every live listener in subscription order. A listener added during the call is first
    /// called at the next one; a listener ended during the call is not called after that.
    void Emit(Args... args) {
        ++emitting_;
        const size_t count = entries_.size();
        for (size_t i = 0; i < count; ++i) {
            if (!Live(entries_[i])) continue;
            // The call may add listeners (the vector may grow): hold the function itself.
            std::shared_ptr<Listener> fn = entries_[i].fn;
            (*fn)(args...);
        }
        if (--emitting_ == 0) Prune();
    }

    /// Listeners that would be called now.
    size_t ListenerCount() const {
        size_t n = 0;
        for (const Entry& e : entries_) n += Live(e) ? 1 : 0;
        return n;
    }

    /// Ends every listener.
    void Clear() {
        for (Entry& e : entries_) e.state->live = false;
        if (emitting_ == 0) entries_.clear();
    }

private:
    struct Entry {
        std::shared_ptr<detail::ListenerState> state;
        /// Null for a handle's listener; otherwise the owner's token (its target is cleared when
        /// the owner is destroyed).
        std::shared_ptr<ObjectToken> owner;
        std::shared_ptr<Listener> fn;
    };

    std::shared_ptr<detail::ListenerState> Add(std::shared_ptr<ObjectToken> owner, Listener listener) {
        auto state = std::make_shared<detail::ListenerState>();
        if (listener)
            entries_.push_back({state, std::move(owner), std::make_shared<Listener>(std::move(listener))});
        else
            state->live = false;
        if (emitting_ == 0) Prune();
        return state;
    }

    static bool Live(const Entry& e) { return e.state->live && (!e.owner || e.owner->target != nullptr); }

    void Prune() {
        std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
    }

    std::vector<Entry> entries_;
    int emitting_ = 0;
};

}  // namespace paw
