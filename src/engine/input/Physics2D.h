// Physics2D: which colliders lie under a world point, topmost first.
#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace paw {

class Collider2D;
class Scene;

class Physics2D {
public:
    /// Colliders of active objects that contain `world`, topmost first: the one drawn last (by the
    /// sorting layer and order of a renderer on its object or a parent, then scene order) leads.
    static std::vector<Collider2D*> PointQuery(Vec2 world, const Scene* scene = nullptr);
    /// The topmost one, or null.
    static Collider2D* OverlapPoint(Vec2 world, const Scene* scene = nullptr);
};

}  // namespace paw
