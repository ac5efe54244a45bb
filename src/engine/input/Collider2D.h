// Collider2D: the shape of an object for pointer hit tests (circle or box, with an offset).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace paw {

class Collider2D : public Component {
public:
    bool enabled = true;
    Vec2 offset{};

    virtual bool OverlapPoint(Vec2 world) const = 0;
    /// Centre of the shape in world units.
    Vec2 WorldCenter() const;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    bool OverlapPoint(Vec2 world) const override;
};

class BoxCollider2D final : public Collider2D {
public:
    Vec2 size{1.0f, 1.0f};
    bool OverlapPoint(Vec2 world) const override;
};

}  // namespace paw
