// PixelClip: a clip rectangle as the renderers keep it, in whole pixels (an edge lands on the
// pixel whose centre it passes) and within the clip around it.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace paw {

/// `screen` snapped to whole pixels and intersected with `outer` (none: the first clip); an empty
/// intersection has no width or height.
inline Rect PixelClip(const Rect& screen, const Rect* outer) {
    float left = std::round(screen.x);
    float top = std::round(screen.y);
    float right = std::round(screen.x + screen.w);
    float bottom = std::round(screen.y + screen.h);
    if (outer) {
        left = std::max(left, outer->x);
        top = std::max(top, outer->y);
        right = std::min(right, outer->x + outer->w);
        bottom = std::min(bottom, outer->y + outer->h);
    }
    return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

}  // namespace paw
