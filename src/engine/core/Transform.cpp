// World-space values of a transform, derived through its parents.
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace paw {

namespace {
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p = Rotate(Vec2::Scale(local, localScale_), localRotation_) + localPosition_;
    SceneObject* parent = owner_.parent();
    return parent ? parent->transform().TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    SceneObject* parent = owner_.parent();
    Vec2 p = parent ? parent->transform().InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, -localRotation_);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0.0f, localScale_.y != 0 ? p.y / localScale_.y : 0.0f};
}

Vec2 Transform::position() const {
    SceneObject* parent = owner_.parent();
    return parent ? parent->transform().TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vec2 world) {
    SceneObject* parent = owner_.parent();
    localPosition_ = parent ? parent->transform().InverseTransformPoint(world) : world;
}

Vec2 Transform::lossyScale() const {
    SceneObject* parent = owner_.parent();
    return parent ? Vec2::Scale(parent->transform().lossyScale(), localScale_) : localScale_;
}

float Transform::rotation() const {
    SceneObject* parent = owner_.parent();
    return parent ? parent->transform().rotation() + localRotation_ : localRotation_;
}

}  // namespace paw
