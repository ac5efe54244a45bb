// Recording: the inputs of a played game, enough to play it again without a window: how the run
// began (seed, clock, size, flags, the save it started from), then every frame that ran with its
// length and the input queued before it, and the state hash the run ended in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"

namespace paw::app {

/// One input of a frame, in the order it was queued.
struct RecordedInput {
    enum class Kind { Pointer, Wheel, Text, Key, Pause };
    Kind kind = Kind::Pointer;
    PointerPhase phase = PointerPhase::Down;  // Pointer
    Vec2 screen;                              // Pointer, Wheel
    int pointerId = 0;                        // Pointer
    float amount = 0.0f;                      // Wheel
    std::string text;                         // Text
    Key key = Key::Enter;                     // Key
    bool paused = false;                      // Pause: the app left (true) or regained the foreground
};

struct RecordedFrame {
    uint64_t index = 0;
    /// The real length of the frame as the window measured it.
    float seconds = 0.0f;
    std::vector<RecordedInput> inputs;
};

struct RecordingHeader {
    static constexpr int kFormatVersion = 1;
    int format = kFormatVersion;
    std::string gameVersion;
    uint64_t seed = 1;
    /// The simulated clock's start, Unix seconds.
    int64_t clock = 0;
    int width = 540;
    int height = 960;
    std::optional<int> stage;
    bool developer = false;
    bool autoplay = false;
    std::string region;
    /// The time zone the game's days were counted in (a TZ value like "Europe/Berlin"); empty
    /// when it is not known, and the replay keeps its own.
    std::string timeZone;
    /// The save file the run started from; none for a fresh game.
    std::optional<std::string> save;
};

struct Recording {
    RecordingHeader header;
    std::vector<RecordedFrame> frames;
    /// Input heard after the last frame, on the way out (a pause as the window closes): the
    /// replay applies it before it takes the hash, as the window did.
    std::vector<RecordedInput> last;
    /// The hash of the state the recorded run ended in (StateHash), as hex.
    std::string hash;
};

}  // namespace paw::app
