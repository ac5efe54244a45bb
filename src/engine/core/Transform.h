// Transform: local position, scale and rotation of a scene object, and the world values derived
// from its parents.
#pragma once

#include "engine/core/Math.h"

namespace paw {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) { localPosition_ = p; }
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) { localScale_ = s; }
    /// Degrees, counter-clockwise.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees) { localRotation_ = degrees; }

    Vec2 position() const;
    void SetPosition(Vec2 world);
    Vec2 lossyScale() const;
    float rotation() const;

    /// Maps a point from this transform's local space to the world, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    void Translate(Vec2 delta) { SetPosition(position() + delta); }

    SceneObject& object() const { return owner_; }

private:
    SceneObject& owner_;
    Vec2 localPosition_{};
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
};

}  // namespace paw
