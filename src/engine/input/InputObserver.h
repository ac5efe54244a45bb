// InputObserver: hears every input event as the platform (or a test) queues it, before the frame
// that dispatches it; a recording of a played game is one.
#pragma once

#include <string>

#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"

namespace paw {

class InputObserver {
public:
    virtual ~InputObserver() = default;
    virtual void OnPointer(const PointerEvent& event) = 0;
    virtual void OnWheel(Vec2 screen, float amount) = 0;
    virtual void OnText(const std::string& utf8) = 0;
    virtual void OnKey(Key key) = 0;
};

}  // namespace paw
