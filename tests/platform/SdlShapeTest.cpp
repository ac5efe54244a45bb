// Filled shapes of the SDL renderer: where they land, how they turn, how they blend.
#include <gtest/gtest.h>

#include <vector>

#include "SdlTestSupport.h"
#include "platform/sdl/ShapeMesh.h"

namespace paw::test {
namespace {

struct Point {
    int x, y;
};

struct ShapeCase {
    const char* name;
    ShapeDraw shape;
    std::vector<Point> inside;
    std::vector<Point> outside;
};

ShapeDraw Shape(ShapeKind kind, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}, float angle = 0.0f,
                float corner = 0.0f) {
    ShapeDraw d;
    d.kind = kind;
    d.position = position;
    d.size = size;
    d.pivot = pivot;
    d.angle = angle;
    d.cornerRadius = corner;
    d.color = Color::Hex(0xE04040);
    return d;
}

const std::vector<ShapeCase>& Cases() {
    static const std::vector<ShapeCase> cases = {
        {"rect about its centre",
         Shape(ShapeKind::Rect, {100, 100}, {80, 40}),
         {{100, 100}, {62, 82}, {137, 117}},
         {{100, 123}, {143, 100}, {57, 100}}},
        {"rect hung from its top-left corner",
         Shape(ShapeKind::Rect, {20, 30}, {50, 50}, {0, 0}),
         {{21, 31}, {68, 78}},
         {{17, 50}, {45, 27}, {73, 82}}},
        // The corner of its box is outside an ellipse but inside a rectangle.
        {"ellipse",
         Shape(ShapeKind::Ellipse, {100, 100}, {120, 60}),
         {{100, 100}, {157, 100}, {43, 100}, {100, 72}},
         {{100, 133}, {162, 100}, {155, 126}, {45, 74}}},
        {"rect turned a quarter clockwise about its centre",
         Shape(ShapeKind::Rect, {100, 100}, {100, 20}, {0.5f, 0.5f}, 90),
         {{100, 145}, {100, 55}},
         {{145, 100}, {55, 100}}},
        // Turning about the top-left corner swings the bar from the right of the pivot to below
        // and left of it.
        {"rect turned about its pivot corner",
         Shape(ShapeKind::Rect, {100, 100}, {60, 20}, {0, 0}, 90),
         {{90, 150}, {82, 103}},
         {{130, 110}, {110, 150}}},
        {"rect turned 45 degrees about its left end",
         Shape(ShapeKind::Rect, {50, 50}, {100, 10}, {0, 0.5f}, 45),
         {{92, 92}, {115, 115}},
         {{110, 50}, {50, 110}}},
        {"rounded rect clips its corners only",
         Shape(ShapeKind::RoundedRect, {100, 100}, {100, 100}, {0.5f, 0.5f}, 0, 30),
         {{100, 52}, {52, 100}, {148, 110}, {60, 60}},
         {{52, 52}, {148, 52}, {52, 148}, {148, 148}}},
        // A corner radius beyond half the height makes a capsule, not a bulge.
        {"oversized corner radius makes a capsule",
         Shape(ShapeKind::RoundedRect, {100, 100}, {120, 40}, {0.5f, 0.5f}, 0, 500),
         {{100, 82}, {158, 100}, {100, 118}},
         {{43, 83}, {157, 117}, {100, 123}}},
        {"a shape without area draws nothing",
         Shape(ShapeKind::Rect, {100, 100}, {0, 50}),
         {},
         {{100, 100}, {100, 90}}},
    };
    return cases;
}

TEST_F(SdlOffscreen, SdlShapesFillWhereTheyShouldAndNowhereElse) {
    for (const ShapeCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        renderer->Begin(kBackground);
        renderer->Draw(c.shape);
        PixelImage frame = Frame();
        for (Point p : c.inside)
            EXPECT_TRUE(Near(frame.At(p.x, p.y), ToRgba(c.shape.color))) << "inside at " << p.x << "," << p.y;
        for (Point p : c.outside)
            EXPECT_TRUE(Near(frame.At(p.x, p.y), ToRgba(kBackground))) << "outside at " << p.x << "," << p.y;
    }
}

TEST_F(SdlOffscreen, SdlShapesBlendByAlpha) {
    renderer->Begin(Color::Black());
    renderer->Draw(Shape(ShapeKind::Rect, {50, 100}, {60, 60}));  // opaque red-ish underneath
    ShapeDraw veil = Shape(ShapeKind::Rect, {75, 100}, {60, 60});
    veil.color = Color{0.0f, 0.0f, 1.0f, 0.5f};
    renderer->Draw(veil);
    ShapeDraw invisible = Shape(ShapeKind::Rect, {150, 150}, {40, 40});
    invisible.color = Color{1, 1, 1, 0};
    renderer->Draw(invisible);

    PixelImage frame = Frame();
    Rgba under = ToRgba(Color::Hex(0xE04040));
    EXPECT_TRUE(Near(frame.At(30, 100), under));  // not veiled
    EXPECT_TRUE(Near(frame.At(70, 100), {uint8_t(under.r / 2), uint8_t(under.g / 2), uint8_t(under.b / 2 + 128), 255}));
    EXPECT_TRUE(Near(frame.At(100, 100), {0, 0, 128, 255}));  // veil over black
    EXPECT_TRUE(Near(frame.At(150, 150), {0, 0, 0, 255}));    // alpha 0
}

// The fan's triangles share edges; blending one edge twice would draw visible spokes through a
// translucent shape.
TEST_F(SdlOffscreen, SdlTranslucentShapesHaveNoSeams) {
    for (ShapeKind kind : {ShapeKind::Ellipse, ShapeKind::RoundedRect, ShapeKind::Rect}) {
        SCOPED_TRACE(static_cast<int>(kind));
        renderer->Begin(Color::Black());
        ShapeDraw d = Shape(kind, {100, 100}, {160, 120}, {0.5f, 0.5f}, 17, 30);
        d.color = Color{1, 1, 1, 0.5f};
        renderer->Draw(d);
        PixelImage frame = Frame();
        Rgba expected = frame.At(100, 100);
        EXPECT_TRUE(Near(expected, {128, 128, 128, 255}));
        int odd = 0;
        for (int y = 70; y <= 130; ++y)
            for (int x = 50; x <= 150; ++x)
                if (!(frame.At(x, y) == expected)) ++odd;
        EXPECT_EQ(odd, 0);
    }
}

TEST(SdlShapeMesh, CirclesGetMoreSegmentsAsTheyGrowWithinBounds) {
    EXPECT_EQ(ShapeMesh::CircleSegments(0.0f), ShapeMesh::CircleSegments(1.0f));
    int small = ShapeMesh::CircleSegments(10.0f);
    int screen = ShapeMesh::CircleSegments(540.0f);
    EXPECT_LT(small, screen);
    EXPECT_GE(screen, 64);  // a full-width circle at 1080p must not show facets
    EXPECT_LE(ShapeMesh::CircleSegments(1e9f), 256);
}

}  // namespace
}  // namespace paw::test
