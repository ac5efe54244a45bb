// What a component offers to tweens: fading (alpha) and resizing. Renderers and UI widgets
// implement these so that Tween::Fade and Tween::Size reach them without knowing their types.
#pragma once

#include "engine/core/Math.h"

namespace paw {

class Fadable {
public:
    virtual ~Fadable() = default;
    virtual float GetAlpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
};

class Resizable {
public:
    virtual ~Resizable() = default;
    virtual Vec2 GetSize() const = 0;
    virtual void SetSize(Vec2 size) = 0;
};

}  // namespace paw
