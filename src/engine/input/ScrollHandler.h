// The mouse wheel as handed to the UI: the element under the pointer that scrolls gets it.
#pragma once

#include "engine/core/Math.h"

namespace paw {

struct ScrollEventData {
    Vec2 screen;          // where the pointer was, screen pixels
    float amount = 0.0f;  // wheel notches; positive is up (away from the user)
};

/// Implemented by UI components that scroll (a scroll view).
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const ScrollEventData& data) = 0;
};

}  // namespace paw
