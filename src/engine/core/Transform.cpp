// World-space values of a transform, derived through its parents.
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace paw {

void Transform::SetLocalRotation(float degrees) {
    bool turned = degrees != localRotation_;
    localRotation_ = degrees;
    if (!turned) return;
    float r = degrees * kPi / 180.0f;
    cos_ = std::cos(r);
    sin_ = std::sin(r);
    MarkWorldDirty();
}

Vec2 Transform::Rotate(Vec2 v, bool inverse) const {
    if (localRotation_ == 0.0f) return v;
    // cos(-r) = cos(r) and sin(-r) = -sin(r) exactly, so turning back needs no more trigonometry.
    float c = cos_, s = inverse ? -sin_ : sin_;
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void Transform::MarkSubtreeDirty() {
    worldValid_ = false;
    for (auto& child : owner_.children()) child->transform().MarkWorldDirty();
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 p = Rotate(Vec2::Scale(local, localScale_), false) + localPosition_;
    SceneObject* parent = owner_.parent();
    return parent ? parent->transform().TransformPoint(p) : p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    SceneObject* parent = owner_.parent();
    Vec2 p = parent ? parent->transform().InverseTransformPoint(world) : world;
    p = Rotate(p - localPosition_, true);
    return {localScale_.x != 0 ? p.x / localScale_.x : 0.0f, localScale_.y != 0 ? p.y / localScale_.y : 0.0f};
}

Vec2 Transform::position() const {
    if (worldValid_) return world_;
    SceneObject* parent = owner_.parent();
    if (parent) parent->transform().position();  // parents first: a valid one has valid parents
    world_ = parent ? parent->transform().TransformPoint(localPosition_) : localPosition_;
    worldValid_ = true;
    return world_;
}

void Transform::SetPosition(Vec2 world) {
    SceneObject* parent = owner_.parent();
    SetLocalPosition(parent ? parent->transform().InverseTransformPoint(world) : world);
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
