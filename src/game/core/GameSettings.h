// GameSettings: the player's display settings as the rest of the game reads them — how gold
// amounts are written and whether motion is reduced — from the running game's save.
#pragma once

#include <cstdint>

namespace paw::game {

/// How gold amounts of 1000 and more are written (the save's `NumberNotation`).
enum class GoldNotation : int32_t {
    Letters = 0,      // 1.5a, 2.35b, …
    Scientific = 1,   // 1.5e3, 2.35e6
    Engineering = 2,  // 1.5e3, 23.5e6: exponents in steps of three
};

class GameSettings {
public:
    GameSettings() = delete;

    /// The chosen notation; the game's letters without a running game or for a value this
    /// version does not know.
    static GoldNotation Notation();
    /// Whether the player asked for less motion; off without a running game.
    static bool ReducedMotion();
    /// A saved notation value as a notation (unknown values read as letters).
    static GoldNotation NotationOf(int32_t saved);
};

}  // namespace paw::game
