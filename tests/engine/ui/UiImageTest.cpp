// What canvases draw: order, colours, images plain, filled, sliced and fitted.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace paw::test {
namespace {

// Checks which draw commands UiImage produces in each of its modes. The tests add images with the
// fixture's Image helper, render the scene into a DrawLog and compare what it recorded: a plain
// colour gives a Shape, a picture a Sprite, a sliced picture up to nine of them, and a radial fill
// a Geometry fan. The log also answers for the size of a picture. Several tests keep one image and
// change its fields between renders, so a value lasts until it is set again. Targets are screen
// pixels, half the reference units.
void ExpectRect(Vec2 position, Vec2 size, const Rect& want, const std::string& label) {
    EXPECT_NEAR(position.x, want.x, 1e-3f) << label;
    EXPECT_NEAR(position.y, want.y, 1e-3f) << label;
    EXPECT_NEAR(size.x, want.w, 1e-3f) << label;
    EXPECT_NEAR(size.y, want.h, 1e-3f) << label;
}

// Source rectangles are fractions of the picture from 0 to 1, so the tolerance is a hundred times
// tighter than the one for pixels.
void ExpectSource(const Rect& got, const Rect& want, const std::string& label) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << label;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << label;
    EXPECT_NEAR(got.w, want.w, 1e-5f) << label;
    EXPECT_NEAR(got.h, want.h, 1e-5f) << label;
}

class UiImageTest : public UiTest {
public:
    // Adds a new component on each call and returns it, so a test can go on to set its type, fill
    // or border. With an empty sprite the image draws as a plain colour.
    UiImage* Image(SceneObject* o, const std::string& sprite, Color color = Color::White()) {
        auto* image = o->AddComponent<UiImage>();
        image->sprite = sprite;
        image->color = color;
        return image;
    }
    // Each Render starts it afresh, so it holds the commands of the last frame only. References
    // into it must be taken again after the next Render.
    DrawLog log;
};

TEST_F(UiImageTest, CanvasesDrawAfterTheWorldBackToFrontInSortAndTreeOrder) {
    SceneObject* back = scene.CreateObject("Back", canvasObject);
    back->AddComponent<UiRect>()->Stretch();
    Image(back, "", {1, 0, 0, 0.5f});
    // 200 × 100 units about the screen's centre (270, 480) are 100 × 50 pixels, which gives the
    // {220, 455, 100, 50} expected below.
    SceneObject* front = Element("Front", {0, 0}, {200, 100});
    Image(front, "panel");
    SceneObject* label = Element("Label", {0, 0}, {200, 100}, front);
    label->AddComponent<UiText>()->text = "Hi";
    // Two ways of being left out: here the image is disabled on an active object, on the next
    // lines the whole object is inactive.
    Image(Element("Hidden", {0, 0}, {10, 10}), "")->enabled = false;
    Element("Inactive", {0, 0}, {10, 10})->SetActive(false);
    // FindPath finds the object although it is inactive, and an image added afterwards must not
    // make it draw.
    Image(scene.FindPath("Canvas/Inactive"), "");
    Image(Element("Last", {0, 0}, {10, 10}), "", Color::Hex(0x00FF00));
    // A second canvas made later but sorted below the first draws first.
    SceneObject* under = scene.CreateObject("Under");
    under->AddComponent<Canvas>()->sortOrder = -1;
    Image(under, "", Color::Hex(0x0000FF));

    RenderSystem::Render(scene, log);

    using K = DrawLog::Kind;
    // In order: Under, Back, Front, Label, Last. A sixth command would mean that Hidden or
    // Inactive was drawn; the ASSERT also guards the indexing that follows.
    ASSERT_EQ(log.commands.size(), 5u);
    EXPECT_EQ(log.commands[0].kind, K::Shape);
    EXPECT_EQ(log.commands[0].shape.color, Color::Hex(0x0000FF)) << "the lower canvas, whole screen";
    ExpectRect(log.commands[0].shape.position, log.commands[0].shape.size, {0, 0, 540, 960}, "under");
    EXPECT_EQ(log.commands[1].kind, K::Shape);
    EXPECT_EQ(log.commands[1].shape.color, (Color{1, 0, 0, 0.5f})) << "colour with its alpha";
    ASSERT_EQ(log.commands[2].kind, K::Sprite);
    EXPECT_EQ(log.commands[2].sprite.sprite, "panel");
    ExpectRect(log.commands[2].sprite.position, log.commands[2].sprite.size, {220, 455, 100, 50}, "front");
    EXPECT_EQ(log.commands[3].kind, K::Text) << "children draw over their parent";
    EXPECT_EQ(log.commands[4].shape.color, Color::Hex(0x00FF00));
}

TEST_F(UiImageTest, FilledImagesDrawTheirPartOfThePicture) {
    struct Case {
        const char* label;
        UiFillMethod method;
        UiFillOrigin origin;
        float amount;
        bool flipX;
        Rect target;  // screen pixels; w 0 for nothing drawn
        // Fractions of the picture with y counted down from its top, so the bottom 30% starts at
        // 0.7.
        Rect source;
    };
    using M = UiFillMethod;
    using O = UiFillOrigin;
    // The whole bar is 200 × 50 pixels at (170, 455), so 30% is 60 pixels across or 15 down. From
    // the right it starts at 370 - 60 = 310, from the bottom at 505 - 15 = 490. The source is cut
    // by the same fraction as the target, so the picture is uncovered rather than squeezed.
    // Amounts above 1 count as 1.
    const Case cases[] = {
        {"empty", M::Horizontal, O::Left, 0.0f, false, {0, 0, 0, 0}, {}},
        {"30% from the left", M::Horizontal, O::Left, 0.3f, false, {170, 455, 60, 50}, {0, 0, 0.3f, 1}},
        {"30% from the right", M::Horizontal, O::Right, 0.3f, false, {310, 455, 60, 50}, {0.7f, 0, 0.3f, 1}},
        {"full", M::Horizontal, O::Left, 1.0f, false, {170, 455, 200, 50}, {0, 0, 1, 1}},
        {"over full is full", M::Horizontal, O::Right, 1.5f, false, {170, 455, 200, 50}, {0, 0, 1, 1}},
        {"30% from the bottom", M::Vertical, O::Bottom, 0.3f, false, {170, 490, 200, 15}, {0, 0.7f, 1, 0.3f}},
        {"30% from the top", M::Vertical, O::Top, 0.3f, false, {170, 455, 200, 15}, {0, 0, 1, 0.3f}},
        {"all from the bottom", M::Vertical, O::Bottom, 1.0f, false, {170, 455, 200, 50}, {0, 0, 1, 1}},
        {"mirrored: the left shows the picture's right end",
         M::Horizontal,
         O::Left,
         0.3f,
         true,
         {170, 455, 60, 50},
         {0.7f, 0, 0.3f, 1}},
    };
    UiImage* bar = Image(Element("Bar", {0, 0}, {400, 100}), "bar");
    bar->type = UiImageType::Filled;
    // All four fields are set each time, because the one image keeps the values of the case
    // before.
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        bar->flipX = c.flipX;
        RenderSystem::Render(scene, log);
        // An empty fill gives no command at all, not a sprite of zero width.
        if (c.target.w == 0) {
            EXPECT_TRUE(log.commands.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(log.commands.size(), 1u) << c.label;
        const SpriteDraw& d = log.commands[0].sprite;
        ExpectRect(d.position, d.size, c.target, c.label);
        ExpectSource(d.source, c.source, c.label);
        // The source is stated for the unmirrored picture and the flag travels with it, which is
        // why the mirrored case pairs the left target with the part from 0.7 to 1.
        EXPECT_EQ(d.flipX, c.flipX) << c.label;
    }

    bar->sprite.clear();  // a plain colour fills the same part
    bar->fillMethod = M::Horizontal;
    bar->fillOrigin = O::Left;
    bar->fillAmount = 0.3f;
    // flipX is still true from the last case; a plain colour fills from the left all the same.
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.commands.size(), 1u);
    ASSERT_EQ(log.commands[0].kind, DrawLog::Kind::Shape);
    ExpectRect(log.commands[0].shape.position, log.commands[0].shape.size, {170, 455, 60, 50}, "plain fill");
}

// The dial is x 170..370, y 430..530 on the screen, its centre at (270, 480).
TEST_F(UiImageTest, RadialFillsDrawThePieWedgeFromTheirOrigin) {
    struct Case {
        const char* label;
        UiFillOrigin origin;
        bool clockwise;
        float amount;
        std::vector<Vec2> edge;  // the wedge's outline after the centre; empty for nothing drawn
    };
    using O = UiFillOrigin;
    // Angles are taken as on a square that is then stretched to the dial, so an eighth reaches the
    // corner although the dial is twice as wide as high. Five sixteenths is 112.5 degrees, 22.5
    // past the middle of the right edge; tan 22.5° = 0.41421356 of the half height 50 ends it at
    // about y 500.7. A corner passed on the way becomes a point of its own. The whole dial lists
    // (270, 430) first and last, which closes the outline.
    const Case cases[] = {
        {"empty", O::Top, true, 0.0f, {}},
        {"an eighth reaches the corner", O::Top, true, 0.125f, {{270, 430}, {370, 430}}},
        {"a quarter from the top, clockwise", O::Top, true, 0.25f, {{270, 430}, {370, 430}, {370, 480}}},
        {"a quarter from the top, the other way", O::Top, false, 0.25f, {{270, 430}, {170, 430}, {170, 480}}},
        {"a quarter from the bottom", O::Bottom, true, 0.25f, {{270, 530}, {170, 530}, {170, 480}}},
        {"a quarter from the left", O::Left, true, 0.25f, {{170, 480}, {170, 430}, {270, 430}}},
        {"a quarter from the right", O::Right, true, 0.25f, {{370, 480}, {370, 530}, {270, 530}}},
        {"five sixteenths: a point on the right edge",
         O::Top,
         true,
         0.3125f,
         {{270, 430}, {370, 430}, {370, 480 + 50 * 0.41421356f}}},
        {"three eighths ends at the next corner", O::Top, true, 0.375f, {{270, 430}, {370, 430}, {370, 530}}},
        {"whole", O::Top, true, 1.0f, {{270, 430}, {370, 430}, {370, 530}, {170, 530}, {170, 430}, {270, 430}}},
    };
    UiImage* dial = Image(Element("Dial", {0, 0}, {400, 200}), "", Color::Hex(0x30C040));
    dial->type = UiImageType::Filled;
    dial->fillMethod = UiFillMethod::Radial360;
    for (const Case& c : cases) {
        dial->fillOrigin = c.origin;
        dial->fillClockwise = c.clockwise;
        dial->fillAmount = c.amount;
        RenderSystem::Render(scene, log);
        if (c.edge.empty()) {
            EXPECT_TRUE(log.commands.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(log.commands.size(), 1u) << c.label;
        ASSERT_EQ(log.commands[0].kind, DrawLog::Kind::Geometry) << c.label;
        const GeometryDraw& g = log.commands[0].geometry;
        EXPECT_EQ(g.sprite, "") << c.label;
        // Vertex 0 is the centre, and each two neighbouring edge points make one triangle with it.
        // A quarter has 3 edge points, so 4 vertices and 6 indices; the whole dial has 6, so 7
        // vertices and 15 indices.
        ASSERT_EQ(g.vertices.size(), c.edge.size() + 1) << c.label;
        EXPECT_EQ(g.indices.size(), (c.edge.size() - 1) * 3) << c.label << ": a fan about the centre";
        EXPECT_NEAR(g.vertices[0].position.x, 270, 1e-3f) << c.label;
        EXPECT_NEAR(g.vertices[0].position.y, 480, 1e-3f) << c.label;
        for (size_t i = 0; i < c.edge.size(); ++i) {
            const GeometryVertex& v = g.vertices[i + 1];
            EXPECT_NEAR(v.position.x, c.edge[i].x, 1e-3f) << c.label << " #" << i;
            EXPECT_NEAR(v.position.y, c.edge[i].y, 1e-3f) << c.label << " #" << i;
            // The uv is the point's place in the full 200 × 100 pixel rectangle, not in the wedge,
            // so a picture stays put while the fill grows.
            EXPECT_NEAR(v.uv.x, (c.edge[i].x - 170) / 200, 1e-5f) << c.label << " #" << i;
            EXPECT_NEAR(v.uv.y, (c.edge[i].y - 430) / 100, 1e-5f) << c.label << " #" << i;
            EXPECT_EQ(v.color, Color::Hex(0x30C040));
        }
        for (size_t i = 0; i + 2 < g.indices.size(); i += 3) EXPECT_EQ(g.indices[i], 0) << c.label;
    }

    // A picture is mapped on, mirrored with the image.
    dial->sprite = "clock";
    dial->flipX = true;
    dial->fillAmount = 0.25f;
    dial->fillOrigin = O::Top;
    dial->fillClockwise = true;
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.commands.size(), 1u);
    const GeometryDraw& g = log.commands[0].geometry;
    EXPECT_EQ(g.sprite, "clock");
    // The centre plus the quarter's three edge points. Vertex 3 is (370, 480), the middle of the
    // right edge: its u would be 1 unmirrored and becomes 0 with flipX, while v stays 0.5.
    ASSERT_EQ(g.vertices.size(), 4u);
    EXPECT_NEAR(g.vertices[3].uv.x, 0.0f, 1e-5f) << "the right edge shows the picture's left";
    EXPECT_NEAR(g.vertices[3].uv.y, 0.5f, 1e-5f);
}

TEST_F(UiImageTest, SlicedImagesKeepTheirCornersAndStretchTheRest) {
    UiImage* panel = Image(Element("Panel", {0, 0}, {400, 100}), "panel");
    panel->type = UiImageType::Sliced;
    panel->border = {20, 20, 20, 20};  // reference pixels: 10 on screen; of a 200 × 100 picture
    RenderSystem::Render(scene, log);
    // Three rows of three: 0 is the top-left corner, 4 the middle and 8 the bottom-right corner.
    ASSERT_EQ(log.commands.size(), 9u);
    const SpriteDraw& corner = log.commands[0].sprite;
    ExpectRect(corner.position, corner.size, {170, 455, 10, 10}, "top-left corner");
    // 20 pixels of a 200 × 100 picture are 0.1 of its width but 0.2 of its height, although the
    // corner is square on the screen.
    ExpectSource(corner.source, {0, 0, 0.1f, 0.2f}, "top-left corner");
    const SpriteDraw& middle = log.commands[4].sprite;
    // What the borders leave over: 200 - 2 × 10 = 180 wide and 50 - 2 × 10 = 30 high.
    ExpectRect(middle.position, middle.size, {180, 465, 180, 30}, "middle");
    ExpectSource(middle.source, {0.1f, 0.2f, 0.8f, 0.6f}, "middle");
    const SpriteDraw& last = log.commands[8].sprite;
    ExpectRect(last.position, last.size, {360, 495, 10, 10}, "bottom-right corner");
    ExpectSource(last.source, {0.9f, 0.8f, 0.1f, 0.2f}, "bottom-right corner");

    // Borders wider than the rectangle shrink together instead of overlapping.
    panel->object().GetComponent<UiRect>()->sizeDelta = {20, 100};
    RenderSystem::Render(scene, log);
    // 20 units are 10 pixels, but the left and right borders ask for 10 each, so both are halved
    // to 5. That leaves the middle column no width, and pieces without width are not drawn: two
    // columns of three rows remain.
    ASSERT_EQ(log.commands.size(), 6u) << "the middle column is gone";
    EXPECT_NEAR(log.commands[0].sprite.size.x, 5.0f, 1e-4f);
}

TEST_F(UiImageTest, NativeSizeAndPreservedAspectFollowThePicture) {
    UiImage* icon = Image(Element("Icon", {0, 0}, {400, 400}), "icon");
    // The icon's square is 200 × 200 pixels from (170, 380). The fitted picture needs only 100 of
    // the height, so 50 stay free above it and it starts at y 430.
    icon->preserveAspect = true;
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.commands.size(), 1u);
    // A 2:1 picture in a 200 × 200 square: full width, centred vertically.
    ExpectRect(log.commands[0].sprite.position, log.commands[0].sprite.size, {170, 430, 200, 100}, "fitted");

    // The log supplies the picture's size. It goes into sizeDelta as it is, in reference units and
    // not halved to screen pixels.
    EXPECT_TRUE(icon->SetNativeSize(log));
    EXPECT_EQ(icon->object().GetComponent<UiRect>()->sizeDelta, (Vec2{200, 100}));
    icon->sprite = "missing";
    EXPECT_FALSE(icon->SetNativeSize(log));
    EXPECT_EQ(icon->object().GetComponent<UiRect>()->sizeDelta, (Vec2{200, 100}))
        << "an unknown picture changes nothing";
}

}  // namespace
}  // namespace paw::test
