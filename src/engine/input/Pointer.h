// Pointer events (mouse and touch alike) and the handler interface of world objects.
#pragma once

#include "engine/core/Math.h"

namespace paw {

enum class PointerPhase { Down, Move, Up };

/// As queued by the platform: screen pixels, origin top-left.
struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 screen;
    int pointerId = 0;
};

/// As handed to handlers.
struct PointerEventData {
    Vec2 screen;
    Vec2 world;
    Vec2 delta;  // screen pixels moved since the last event of this press (drags)
    int pointerId = 0;
};

/// Implemented by components of objects with a collider that want taps and drags.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    /// Down and up on the same object.
    virtual void OnPointerClick(const PointerEventData&) {}
    virtual void OnPointerDrag(const PointerEventData&) {}
};

}  // namespace paw
