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
    chainValid_ = false;
    for (auto& child : owner_.children()) child->transform().MarkWorldDirty();
}

// The level mappings do what Rotate and the scales do, operation for operation, so a point comes
// out the same to the last bit whether it is mapped through the chain or through the parents.
Vec2 Transform::Level::Forward(Vec2 local) const {
    Vec2 p = Vec2::Scale(local, scale);
    if (turned) p = {p.x * cos - p.y * sin, p.x * sin + p.y * cos};
    return p + position;
}

Vec2 Transform::Level::Back(Vec2 outer) const {
    Vec2 p = outer - position;
    if (turned) {
        float s = -sin;
        p = {p.x * cos - p.y * s, p.x * s + p.y * cos};
    }
    return {scale.x != 0 ? p.x / scale.x : 0.0f, scale.y != 0 ? p.y / scale.y : 0.0f};
}

const std::vector<Transform::Level>& Transform::Chain() const {
    if (chainValid_) return chain_;
    chain_.clear();
    if (SceneObject* parent = owner_.parent()) chain_ = parent->transform().Chain();  // parents first
    chain_.push_back({localPosition_, localScale_, cos_, sin_, localRotation_ != 0.0f});
    chainValid_ = true;
    static uint64_t builds = 0;  // main thread only, like the whole scene
    chainStamp_ = ++builds;
    return chain_;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    const std::vector<Level>& chain = Chain();
    Vec2 p = local;
    for (size_t i = chain.size(); i-- > 0;) p = chain[i].Forward(p);
    return p;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    Vec2 p = world;
    for (const Level& level : Chain()) p = level.Back(p);
    return p;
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
    if (!parent) return SetLocalPosition(world);
    const Transform& above = parent->transform();
    above.Chain();  // brings its stamp up to date
    if (setMemo_.parent != &above || setMemo_.stamp != above.chainStamp_ || !SameBits(setMemo_.world, world))
        setMemo_ = {&above, above.chainStamp_, world, above.InverseTransformPoint(world)};
    SetLocalPosition(setMemo_.local);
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
