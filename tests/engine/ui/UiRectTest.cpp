// Rect transforms and the canvas scaler.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"

namespace paw::test {
namespace {

// Compares field by field within a thousandth, so a failure names the edge or size that is off and
// float rounding does not count.
void ExpectRect(const Rect& got, const Rect& want, const std::string& label) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << label;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << label;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << label;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << label;
}

TEST(UiRectLayout, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    struct Case {
        const char* label;
        Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
        Rect parent;
        Rect expected;
    };
    const Rect parent{0, 0, 1000, 500};
    // The anchors pick a point or span in the parent, and y grows upwards. For the top-right
    // corner the anchor is (1000, 500), the position moves it to (990, 480), and a pivot of (1, 1)
    // puts the rectangle left of and below that: x 890, y 430. With stretched anchors sizeDelta is
    // added to the span: 1000 - 20 = 980 wide.
    const Case cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, parent, {450, 225, 100, 50}},
        {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, parent, {10, 20, 100, 50}},
        {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, parent, {890, 430, 100, 50}},
        {"pivot at the top-left", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 50}, parent, {500, 200, 100, 50}},
        {"stretched, smaller by sizeDelta",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         parent,
         {10, 20, 980, 460}},
        {"stretched along the top edge", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 80}, parent, {0, 410, 1000, 80}},
        {"parent off the origin",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {100, 50},
         {100, 200, 1000, 500},
         {110, 220, 100, 50}},
    };
    for (const Case& c : cases) {
        // RectIn gets its parent as an argument, so a bare UiRect without object or canvas will
        // do.
        UiRect r;
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.sizeDelta;
        ExpectRect(r.RectIn(c.parent), c.expected, c.label);
    }
}

TEST(UiRectLayout, OffsetsAreTheEdgesDistancesFromTheAnchors) {
    UiRect r;
    r.anchorMin = {0.2f, 0.1f};
    r.anchorMax = {0.8f, 0.9f};
    r.pivot = {0.25f, 0.75f};
    // In a 100 × 100 parent the anchors span x 20..80 and y 10..90. The offsets move the edges to
    // 25..73 and 16..82, hence 48 × 66. The off-centre pivot must not shift that result.
    r.SetOffsets({5, 6}, {-7, -8});
    EXPECT_EQ(r.offsetMin(), (Vec2{5, 6}));
    EXPECT_EQ(r.offsetMax(), (Vec2{-7, -8}));
    ExpectRect(r.RectIn({0, 0, 100, 100}), {25, 16, 48, 66}, "offsets");
    // The margin counts from the parent's own edges, so the anchors set above no longer have a
    // say.
    r.Stretch(10);
    ExpectRect(r.RectIn({0, 0, 100, 100}), {10, 10, 80, 80}, "stretch");
}

TEST(CanvasScaler, BlendsTheWidthAndHeightScalesLogarithmically) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // At 1080 × 2400 the width scale is 1 and the height scale 2400 / 1920 = 1.25. Halfway in
    // logarithms is the root of their product, about 1.118, where a plain average would give
    // 1.125.
    const float root = std::sqrt(1.25f);
    const Case cases[] = {
        {{540, 960}, 0.0f, 0.5f},    {{540, 960}, 0.5f, 0.5f},   {{540, 960}, 1.0f, 0.5f},
        {{1080, 1920}, 0.0f, 1.0f},  {{1080, 1920}, 0.5f, 1.0f}, {{1080, 1920}, 1.0f, 1.0f},
        {{1080, 2400}, 0.0f, 1.0f},  {{1080, 2400}, 0.5f, root}, {{1080, 2400}, 1.0f, 1.25f},
        {{1080, 2400}, 7.0f, 1.25f},  // clamped to 1
    };
    for (const Case& c : cases) {
        Canvas canvas;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y << " @" << c.match;
        Vec2 size = canvas.ReferenceSizeFor(c.screen);
        EXPECT_NEAR(size.x * c.scale, c.screen.x, 1e-2f) << "the canvas covers the screen";
        EXPECT_NEAR(size.y * c.scale, c.screen.y, 1e-2f);
    }
}

TEST_F(UiTest, NestedRectanglesMapToScreenPixels) {
    // Anchored at the canvas's top-left corner, (0, 1920): the top edge is at 1920 - 60 = 1860 and
    // the bottom edge, which is the rectangle's y, at 1660.
    SceneObject* panel = Element("Panel", {40, -60}, {400, 200}, nullptr, {0, 1}, {0, 1});
    SceneObject* inner = scene.CreateObject("Inner", panel);
    inner->AddComponent<UiRect>()->Stretch(10);
    ExpectRect(panel->GetComponent<UiRect>()->CanvasRect(), {40, 1660, 400, 200}, "panel, reference units");
    ExpectRect(inner->GetComponent<UiRect>()->CanvasRect(), {50, 1670, 380, 180}, "inner, reference units");
    // Half a pixel per unit, y turned down.
    ExpectRect(inner->GetComponent<UiRect>()->ScreenRect(), {25, 35, 190, 90}, "inner, screen");

    // A taller screen: matching halfway, a bar along the top still spans the whole width.
    Screen::width = 1080;
    // The screen size is static and shared between tests; the fixture's destructor puts 540 × 960
    // back.
    Screen::height = 2400;
    canvas->matchWidthOrHeight = 0.5f;
    SceneObject* bar = Element("Bar", {0, 0}, {0, 100}, nullptr, {0, 1}, {0.5f, 1});
    // Element sets both anchors to one point. Moving the second to the right corner makes the
    // width follow the canvas, with sizeDelta.x = 0 adding nothing.
    bar->GetComponent<UiRect>()->anchorMax = {1, 1};
    ExpectRect(bar->GetComponent<UiRect>()->ScreenRect(), {0, 0, 1080, 100 * std::sqrt(1.25f)}, "top bar");
    EXPECT_EQ(bar->GetComponent<UiRect>()->canvas(), canvas);
}

}  // namespace
}  // namespace paw::test
