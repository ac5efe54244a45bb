// Transform: local position, scale and rotation of a scene object, and the world values derived
// from its parents. The world position is kept once worked out, until this transform, one of its
// parents or its place in the hierarchy changes; the rotation's sine and cosine until it turns.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Bits.h"
#include "engine/core/Math.h"

namespace paw {

class SceneObject;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    Vec2 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vec2 p) {
        if (SameBits(p, localPosition_)) return;  // nothing kept below goes stale
        localPosition_ = p;
        MarkWorldDirty();
    }
    Vec2 localScale() const { return localScale_; }
    void SetLocalScale(Vec2 s) {
        localScale_ = s;
        MarkWorldDirty();
    }
    /// Degrees, counter-clockwise.
    float localRotation() const { return localRotation_; }
    void SetLocalRotation(float degrees);

    Vec2 position() const;
    void SetPosition(Vec2 world);
    Vec2 lossyScale() const;
    float rotation() const;

    /// Maps a point from this transform's local space to the world, and back.
    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    void Translate(Vec2 delta) { SetPosition(position() + delta); }

    SceneObject& object() const { return owner_; }

    /// Forgets the world position kept here and below (the object moved, or changed parents).
    void MarkWorldDirty() {
        if (worldValid_ || chainValid_) MarkSubtreeDirty();
    }

private:
    static bool SameBits(Vec2 a, Vec2 b) { return BitCast<uint64_t>(a) == BitCast<uint64_t>(b); }
    void MarkSubtreeDirty();
    /// v turned by this transform's rotation (back by it with `inverse`).
    Vec2 Rotate(Vec2 v, bool inverse) const;

    /// One transform's own values, as the point mappings read them.
    struct Level {
        Vec2 position;
        Vec2 scale;
        float cos;
        float sin;
        bool turned;
        Vec2 Forward(Vec2 local) const;
        Vec2 Back(Vec2 outer) const;
    };
    /// The levels from the root down to this transform, copied so that mapping a point reads one
    /// array instead of every parent; kept like the world position.
    const std::vector<Level>& Chain() const;

    SceneObject& owner_;
    Vec2 localPosition_{};
    Vec2 localScale_{1.0f, 1.0f};
    float localRotation_ = 0.0f;
    float cos_ = 1.0f;
    float sin_ = 0.0f;
    // A valid world position implies a valid one in every parent, so a dirty transform has only
    // dirty ones below it and marking stops there.
    mutable Vec2 world_{};
    mutable bool worldValid_ = false;
    // The same holds for the chain: a valid one implies valid ones above.
    mutable std::vector<Level> chain_;
    mutable bool chainValid_ = false;
    /// Tells one building of the chain from every other, so a kept result can be trusted.
    mutable uint64_t chainStamp_ = 0;
    /// The last world position set and the local one it gave, under the parent's chain of that
    /// stamp: setting it again under the same chain skips the mapping (followers set the same
    /// place frame after frame).
    struct SetMemo {
        const Transform* parent = nullptr;
        uint64_t stamp = 0;
        Vec2 world{};
        Vec2 local{};
    };
    SetMemo setMemo_;
};

}  // namespace paw
