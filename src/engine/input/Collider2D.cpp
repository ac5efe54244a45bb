// Point tests of the colliders, in the collider's own (scaled, rotated) space.
#include "engine/input/Collider2D.h"

#include <cmath>

#include "engine/core/SceneObject.h"

namespace paw {

Vec2 Collider2D::WorldCenter() const { return transform().TransformPoint(offset); }

bool CircleCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 scale = transform().lossyScale();
    float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return (world - WorldCenter()).SqrLength() <= r * r;
}

bool BoxCollider2D::OverlapPoint(Vec2 world) const {
    Vec2 local = transform().InverseTransformPoint(world) - offset;
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

}  // namespace paw
