// BitCast: a value's bytes read as another type of the same size (std::bit_cast, which not every
// toolchain the engine is built with has yet).
#pragma once

#include <cstring>
#include <type_traits>

namespace paw {

template <typename To, typename From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From), "BitCast needs types of one size");
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}

}  // namespace paw
