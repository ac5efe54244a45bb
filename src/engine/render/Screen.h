// Screen: the size of the drawable area in pixels, as the game reads it.
#pragma once

namespace paw {

struct Screen {
    static inline int width = 540;
    static inline int height = 960;
};

}  // namespace paw
