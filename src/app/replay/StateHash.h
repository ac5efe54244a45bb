// StateHash: a 64-bit fingerprint of where a game stands — its save text and the figures of the
// running stage (kind, state, position to a hundredth of a unit, in the stage's own order) — so
// that two runs can be compared: the same inputs must end in the same hash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace paw::app {

class StateHash {
public:
    /// FNV-1a (64 bits) of `text`, continuing from `hash`.
    static uint64_t Fnv1a(std::string_view text, uint64_t hash = kFnvOffset);
    /// The text the hash is taken of: the save text, then one line per figure.
    static std::string StateText();
    /// The hash of StateText(), as 16 hex digits.
    static std::string Current();

    static constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ull;
};

}  // namespace paw::app
