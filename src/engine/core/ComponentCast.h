// Component casts through type indices: each concrete component class gets a small index the first
// time one of its objects is looked at, and each target type keeps, per concrete class, the offset
// of the cast (or that there is none). After the first lookup a cast is two loads and a compare,
// where a dynamic_cast walks the class tree and compares type names. Main thread only, like the
// scene itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"

namespace paw {

namespace detail {

/// The index of a concrete class, the same for every object of it (assigned in order of first use).
int32_t ConcreteTypeIndex(const std::type_info& info);

inline constexpr std::ptrdiff_t kCastUnknown = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::ptrdiff_t kCastNone = std::numeric_limits<std::ptrdiff_t>::min() + 1;

/// Per concrete class index: the byte offset from a Component to its T part, or one of the above.
template <typename T>
inline std::vector<std::ptrdiff_t> g_castOffsets;

}  // namespace detail

/// dynamic_cast<T*>(component), remembered per concrete class. Null in, null out.
template <typename T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    int32_t index = component->typeIndex_;
    if (index < 0) index = component->typeIndex_ = detail::ConcreteTypeIndex(typeid(*component));
    auto& offsets = detail::g_castOffsets<T>;
    auto slot = static_cast<size_t>(index);
    if (slot >= offsets.size()) offsets.resize(slot + 1, detail::kCastUnknown);
    std::ptrdiff_t offset = offsets[slot];
    if (offset == detail::kCastUnknown) {
        T* cast = dynamic_cast<T*>(component);
        offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : detail::kCastNone;
        offsets[slot] = offset;
    }
    if (offset == detail::kCastNone) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
}

}  // namespace paw
