// DwhCheckError: a record that breaks one of the log's rules; its message goes to the log and the
// record is dropped. Never reaches the game.
#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>

namespace paw::game {

class DwhCheckError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// Throws `message` unless the condition holds.
    static void Require(bool holds, const char* message) {
        if (!holds) throw DwhCheckError(message);
    }
    /// Whether a text has between `min` and `max` characters (UTF-8 sequences count once).
    static bool LengthBetween(const std::string& text, size_t min, size_t max) {
        size_t characters = 0;
        for (unsigned char c : text)
            if ((c & 0xC0) != 0x80) ++characters;
        return characters >= min && characters <= max;
    }
};

}  // namespace paw::game
