// What canvases draw: order, colours, images plain, filled, sliced and fitted.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace paw::test {
namespace {

void ExpectRect(Vec2 position, Vec2 size, const Rect& want, const std::string& label) {
    EXPECT_NEAR(position.x, want.x, 1e-3f) << label;
    EXPECT_NEAR(position.y, want.y, 1e-3f) << label;
    EXPECT_NEAR(size.x, want.w, 1e-3f) << label;
    EXPECT_NEAR(size.y, want.h, 1e-3f) << label;
}

void ExpectSource(const Rect& got, const Rect& want, const std::string& label) {
    EXPECT_NEAR(got.x, want.x, 1e-5f) << label;
    EXPECT_NEAR(got.y, want.y, 1e-5f) << label;
    EXPECT_NEAR(got.w, want.w, 1e-5f) << label;
    EXPECT_NEAR(got.h, want.h, 1e-5f) << label;
}

class UiImageTest : public UiTest {
public:
    UiImage* Image(SceneObject* o, const std::string& sprite, Color color = Color::White()) {
        auto* image = o->AddComponent<UiImage>();
        image->sprite = sprite;
        image->color = color;
        return image;
    }
    DrawLog log;
};

TEST_F(UiImageTest, CanvasesDrawAfterTheWorldBackToFrontInSortAndTreeOrder) {
    SceneObject* back = scene.CreateObject("Back", canvasObject);
    back->AddComponent<UiRect>()->Stretch();
    Image(back, "", {1, 0, 0, 0.5f});
    SceneObject* front = Element("Front", {0, 0}, {200, 100});
    Image(front, "panel");
    SceneObject* label = Element("Label", {0, 0}, {200, 100}, front);
    label->AddComponent<UiText>()->text = "Hi";
    Image(Element("Hidden", {0, 0}, {10, 10}), "")->enabled = false;
    Element("Inactive", {0, 0}, {10, 10})->SetActive(false);
    Image(scene.FindPath("Canvas/Inactive"), "");
    Image(Element("Last", {0, 0}, {10, 10}), "", Color::Hex(0x00FF00));
    // A second canvas made later but sorted below the first draws first.
    SceneObject* under = scene.CreateObject("Under");
    under->AddComponent<Canvas>()->sortOrder = -1;
    Image(under, "", Color::Hex(0x0000FF));

    RenderSystem::Render(scene, log);

    using K = DrawLog::Kind;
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
        Rect source;
    };
    using M = UiFillMethod;
    using O = UiFillOrigin;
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
    for (const Case& c : cases) {
        bar->fillMethod = c.method;
        bar->fillOrigin = c.origin;
        bar->fillAmount = c.amount;
        bar->flipX = c.flipX;
        RenderSystem::Render(scene, log);
        if (c.target.w == 0) {
            EXPECT_TRUE(log.commands.empty()) << c.label;
            continue;
        }
        ASSERT_EQ(log.commands.size(), 1u) << c.label;
        const SpriteDraw& d = log.commands[0].sprite;
        ExpectRect(d.position, d.size, c.target, c.label);
        ExpectSource(d.source, c.source, c.label);
        EXPECT_EQ(d.flipX, c.flipX) << c.label;
    }

    bar->sprite.clear();  // a plain colour fills the same part
    bar->fillMethod = M::Horizontal;
    bar->fillOrigin = O::Left;
    bar->fillAmount = 0.3f;
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.commands.size(), 1u);
    ASSERT_EQ(log.commands[0].kind, DrawLog::Kind::Shape);
    ExpectRect(log.commands[0].shape.position, log.commands[0].shape.size, {170, 455, 60, 50}, "plain fill");
}

TEST_F(UiImageTest, SlicedImagesKeepTheirCornersAndStretchTheRest) {
    UiImage* panel = Image(Element("Panel", {0, 0}, {400, 100}), "panel");
    panel->type = UiImageType::Sliced;
    panel->border = {20, 20, 20, 20};  // reference pixels: 10 on screen; of a 200 × 100 picture
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.commands.size(), 9u);
    const SpriteDraw& corner = log.commands[0].sprite;
    ExpectRect(corner.position, corner.size, {170, 455, 10, 10}, "top-left corner");
    ExpectSource(corner.source, {0, 0, 0.1f, 0.2f}, "top-left corner");
    const SpriteDraw& middle = log.commands[4].sprite;
    ExpectRect(middle.position, middle.size, {180, 465, 180, 30}, "middle");
    ExpectSource(middle.source, {0.1f, 0.2f, 0.8f, 0.6f}, "middle");
    const SpriteDraw& last = log.commands[8].sprite;
    ExpectRect(last.position, last.size, {360, 495, 10, 10}, "bottom-right corner");
    ExpectSource(last.source, {0.9f, 0.8f, 0.1f, 0.2f}, "bottom-right corner");

    // Borders wider than the rectangle shrink together instead of overlapping.
    panel->object().GetComponent<UiRect>()->sizeDelta = {20, 100};
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.commands.size(), 6u) << "the middle column is gone";
    EXPECT_NEAR(log.commands[0].sprite.size.x, 5.0f, 1e-4f);
}

TEST_F(UiImageTest, NativeSizeAndPreservedAspectFollowThePicture) {
    UiImage* icon = Image(Element("Icon", {0, 0}, {400, 400}), "icon");
    icon->preserveAspect = true;
    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.commands.size(), 1u);
    // A 2:1 picture in a 200 × 200 square: full width, centred vertically.
    ExpectRect(log.commands[0].sprite.position, log.commands[0].sprite.size, {170, 430, 200, 100}, "fitted");

    EXPECT_TRUE(icon->SetNativeSize(log));
    EXPECT_EQ(icon->object().GetComponent<UiRect>()->sizeDelta, (Vec2{200, 100}));
    icon->sprite = "missing";
    EXPECT_FALSE(icon->SetNativeSize(log));
    EXPECT_EQ(icon->object().GetComponent<UiRect>()->sizeDelta, (Vec2{200, 100}))
        << "an unknown picture changes nothing";
}

}  // namespace
}  // namespace paw::test
