// Ref<T>: a weak handle to a scene object or component that reads null once its target is gone.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace paw {

// Holds a share of the target's token, not of the target, so a Ref does not keep its object alive.
// Reads and comparisons go through Get(), which returns null both for an empty handle and for one
// whose token was cleared, so the two cannot be told apart.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    Ref(T* target) {        // NOLINT(google-explicit-constructor)
        if (target) token_ = static_cast<const Object*>(target)->Token();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT(google-explicit-constructor)

    T* Get() const {
        if (!token_ || !token_->target) return nullptr;
        // The cast down from Object is unchecked; it holds because the token was taken from a T
        // pointer.
        return static_cast<T*>(token_->target);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)

    void Reset() { token_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }

private:
    std::shared_ptr<ObjectToken> token_;
};

}  // namespace paw
