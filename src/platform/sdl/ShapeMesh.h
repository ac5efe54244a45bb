// ShapeMesh: the outline of a filled shape draw command, in screen pixels, ready to be fanned
// into triangles.
#pragma once

#include <vector>

#include "engine/render/Renderer.h"

namespace paw {

struct ShapeMesh {
    /// The fan's hub (the middle of the shape's box, rotated with it).
    Vec2 centre;
    /// Perimeter points in order; the fan joins each neighbouring pair to the hub.
    std::vector<Vec2> outline;

    /// Empty for shapes of no area.
    static ShapeMesh Build(const ShapeDraw& shape);
    /// A box of `size` with its pivot at `position`, turned `angle` degrees clockwise about it.
    static ShapeMesh Box(Vec2 position, Vec2 size, Vec2 pivot, float angle);

    /// Segments of a whole circle of this radius, so that no chord strays more than a quarter
    /// pixel from the arc.
    static int CircleSegments(float radius);
};

}  // namespace paw
