// Outlines of rectangles, ellipses and rounded rectangles.
#include "platform/sdl/ShapeMesh.h"

#include <algorithm>
#include <cmath>

namespace paw {

namespace {
// A quarter pixel of deviation is invisible at 1080p and keeps a full-screen circle near 100
// segments.
constexpr float kTolerance = 0.25f;
constexpr int kMinSegments = 12;
constexpr int kMaxSegments = 256;

struct Frame {
    Vec2 origin;  // screen point of the box's top-left corner before turning
    Vec2 pivot;   // the turning point, screen pixels
    float cosA;
    float sinA;

    // y grows downwards, so this standard rotation turns clockwise as seen on screen.
    Vec2 Place(Vec2 local) const {
        Vec2 d = origin + local - pivot;
        return {pivot.x + d.x * cosA - d.y * sinA, pivot.y + d.x * sinA + d.y * cosA};
    }
};

Frame MakeFrame(const ShapeDraw& s) {
    float radians = s.angle * kPi / 180.0f;
    Vec2 origin{s.position.x - s.pivot.x * s.size.x, s.position.y - s.pivot.y * s.size.y};
    return {origin, s.position, std::cos(radians), std::sin(radians)};
}

void AddArc(const Frame& f, Vec2 centre, Vec2 radii, float from, float to, int segments, std::vector<Vec2>& out) {
    for (int i = 0; i <= segments; ++i) {
        float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back(f.Place({centre.x + radii.x * std::cos(t), centre.y + radii.y * std::sin(t)}));
    }
}
}  // namespace

int ShapeMesh::CircleSegments(float radius) {
    if (radius <= kTolerance) return kMinSegments;
    float step = 2.0f * std::acos(1.0f - kTolerance / radius);
    int n = static_cast<int>(std::ceil(2.0f * kPi / step));
    return std::clamp(n, kMinSegments, kMaxSegments);
}

ShapeMesh ShapeMesh::Box(Vec2 position, Vec2 size, Vec2 pivot, float angle) {
    ShapeDraw d;
    d.kind = ShapeKind::Rect;
    d.position = position;
    d.size = size;
    d.pivot = pivot;
    d.angle = angle;
    return Build(d);
}

ShapeMesh ShapeMesh::Build(const ShapeDraw& s) {
    ShapeMesh mesh;
    float w = s.size.x;
    float h = s.size.y;
    if (!(w > 0.0f) || !(h > 0.0f)) return mesh;  // also rejects NaN
    Frame f = MakeFrame(s);
    mesh.centre = f.Place({w * 0.5f, h * 0.5f});

    float radius = std::min(s.cornerRadius, std::min(w, h) * 0.5f);
    ShapeKind kind = s.kind;
    if (kind == ShapeKind::RoundedRect && !(radius > 0.0f)) kind = ShapeKind::Rect;

    switch (kind) {
        case ShapeKind::Rect:
            mesh.outline = {f.Place({0, 0}), f.Place({w, 0}), f.Place({w, h}), f.Place({0, h})};
            break;
        case ShapeKind::Ellipse: {
            int n = CircleSegments(std::max(w, h) * 0.5f);
            AddArc(f, {w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.5f}, 0.0f, 2.0f * kPi, n, mesh.outline);
            mesh.outline.pop_back();  // the last point repeats the first
            break;
        }
        case ShapeKind::RoundedRect: {
            int n = std::max(2, (CircleSegments(radius) + 3) / 4);
            Vec2 r{radius, radius};
            // Clockwise on screen from the top-right corner, one quarter arc per corner.
            AddArc(f, {w - radius, radius}, r, -kPi * 0.5f, 0.0f, n, mesh.outline);
            AddArc(f, {w - radius, h - radius}, r, 0.0f, kPi * 0.5f, n, mesh.outline);
            AddArc(f, {radius, h - radius}, r, kPi * 0.5f, kPi, n, mesh.outline);
            AddArc(f, {radius, radius}, r, kPi, kPi * 1.5f, n, mesh.outline);
            break;
        }
    }
    return mesh;
}

}  // namespace paw
