// The canvas walk: Transform scales of UI objects and masks, as drawn and as hit by the pointer; which
// canvases a camera's cover leaves in view.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiRaycast.h"
#include "engine/ui/UiText.h"

namespace paw::test {
namespace {

// Checks that the canvas walk, the renderer and the pointer raycast agree on where UI objects are
// and which of them count. The tests read one object's place with PlacementOf, record a drawn
// frame in a DrawLog and ask UiRaycast::Hit about single screen points. Reference units are halved
// on the 540 × 960 screen, and screen y runs downwards while pivots count from the bottom left, so
// the expected rectangles are given in pixels. ExpectRect compares them within a thousandth of a
// pixel, and its label names the failing case.
void ExpectRect(const Rect& got, const Rect& want, const std::string& label) {
    EXPECT_NEAR(got.x, want.x, 1e-3f) << label;
    EXPECT_NEAR(got.y, want.y, 1e-3f) << label;
    EXPECT_NEAR(got.w, want.w, 1e-3f) << label;
    EXPECT_NEAR(got.h, want.h, 1e-3f) << label;
}

class UiCanvasTest : public UiTest {
public:
    /// Where the walk puts `object` on the 540 × 960 screen.
    UiPlacement PlacementOf(const SceneObject* object) const {
        // Stays a default placement if the walk does not reach the object.
        UiPlacement found;
        canvas->Traverse(Canvas::CurrentScreen(), [&](SceneObject& o, const UiPlacement& p) {
            if (&o == object) found = p;
        });
        return found;
    }
    DrawLog log;
};

// The panel is 400 × 200 reference units at the centre: x 170..370, y 430..530 on the screen.
// Its child is 100 × 100 at the panel's top-left corner, pivot there too: x 170..220, y 430..480.
TEST_F(UiCanvasTest, ScalesApplyAboutThePivotAndMultiplyDownTheTree) {
    struct Case {
        const char* label;
        Vec2 panelPivot;
        Vec2 panelScale;
        Vec2 childScale;
        Rect panel;
        Rect child;
        // Screen pixels per reference unit: the canvas's 0.5 times the scales down the tree, so
        // 0.5 × 2 × 0.5 = 0.5 for the halved child in the doubled panel. With unequal axes the
        // smaller one counts: 3 and 1 give 0.5 × 1.
        float childDrawScale;
    };
    // Take the panel doubled about its bottom-left, which sits at (170, 530) on the screen. It
    // grows 400 pixels to the right and 200 up, so its top is at 330 and the rectangle is {170,
    // 330, 400, 200}. The child stays on the scaled panel's top-left corner, (170, 330), and its
    // 50 pixels become 100. A negative scale gives the same rectangles as its positive twin, so
    // the child stays at the left.
    const Case cases[] = {
        {"unscaled", {0.5f, 0.5f}, {1, 1}, {1, 1}, {170, 430, 200, 100}, {170, 430, 50, 50}, 0.5f},
        {"panel doubled about its centre", {0.5f, 0.5f}, {2, 2}, {1, 1}, {70, 380, 400, 200}, {70, 380, 100, 100}, 1},
        {"and the child halved about its corner",
         {0.5f, 0.5f},
         {2, 2},
         {0.5f, 0.5f},
         {70, 380, 400, 200},
         {70, 380, 50, 50},
         0.5f},
        {"panel doubled about its bottom-left", {0, 0}, {2, 2}, {1, 1}, {170, 330, 400, 200}, {170, 330, 100, 100}, 1},
        {"one axis: the draw scale takes the smaller",
         {0.5f, 0.5f},
         {3, 1},
         {1, 1},
         {-30, 430, 600, 100},
         {-30, 430, 150, 50},
         0.5f},
        {"negative is mirrored size, not position",
         {0.5f, 0.5f},
         {-2, 2},
         {1, 1},
         {70, 380, 400, 200},
         {70, 380, 100, 100},
         1},
        {"zero collapses to the pivot", {0.5f, 0.5f}, {0, 0}, {1, 1}, {270, 480, 0, 0}, {270, 480, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SceneObject* panel = Element("Panel", {0, 0}, {400, 200});
        auto* rect = panel->GetComponent<UiRect>();
        // For pivot (0, 0) the anchored position below comes to (-0.5 × 400, -0.5 × 200) = (-200,
        // -100), the panel's bottom-left corner as seen from the canvas centre.
        rect->pivot = c.panelPivot;
        // The anchored position follows the pivot so that the unscaled panel stays where it was.
        rect->anchoredPosition = Vec2::Scale(c.panelPivot - Vec2{0.5f, 0.5f}, rect->sizeDelta);
        panel->transform().SetLocalScale(c.panelScale);
        // Anchor and pivot are both the top-left corner, so the child's own scale leaves that
        // corner in place and any shift of it comes from the panel.
        SceneObject* child = Element("Child", {0, 0}, {100, 100}, panel, {0, 1}, {0, 1});
        child->transform().SetLocalScale(c.childScale);

        ExpectRect(PlacementOf(panel).rect, c.panel, std::string(c.label) + ": panel");
        UiPlacement placed = PlacementOf(child);
        ExpectRect(placed.rect, c.child, std::string(c.label) + ": child");
        EXPECT_FLOAT_EQ(placed.scale, c.childDrawScale) << c.label;
        scene.Destroy(panel);
        Frames(1);
    }
}

TEST_F(UiCanvasTest, ScaledWidgetsDrawAndTakeThePointerWhereTheyAppear) {
    SceneObject* panel = Element("Panel", {0, 0}, {400, 200});
    panel->AddComponent<UiImage>();
    auto* label = Element("Label", {0, 0}, {400, 200}, panel)->AddComponent<UiText>();
    label->text = "Hi";
    label->fontSize = 40;
    // In pixels the panel becomes 200 × 1.5 = 300 wide, x 120..420, and 100 × 2 = 200 high, y
    // 380..580.
    panel->transform().SetLocalScale({1.5f, 2.0f});

    RenderSystem::Render(scene, log);
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_FLOAT_EQ(log.Texts()[0].pixelSize, 40 * 0.5f * 1.5f) << "text grows with the smaller axis";
    // The label covers the whole panel and lies above it, yet the hit is the panel: the text does
    // not take the pointer.
    EXPECT_EQ(UiRaycast::Hit(scene, {125, 400}), panel) << "outside the unscaled panel, inside the scaled one";
    EXPECT_EQ(UiRaycast::Hit(scene, {30, 400}), nullptr);
}

// The viewport (a mask) is x 170..370, y 430..530; its list is taller: x 170..370, y 330..630.
TEST_F(UiCanvasTest, AMaskClipsItsSubtreeWhenDrawnAndHit) {
    SceneObject* viewport = Element("Viewport", {0, 0}, {400, 200});
    viewport->AddComponent<UiImage>()->color = Color::Hex(0x111111);
    auto* mask = viewport->AddComponent<UiMask>();
    SceneObject* list = Element("List", {0, 0}, {400, 600}, viewport);
    list->AddComponent<UiImage>()->color = Color::Hex(0x222222);
    SceneObject* inner = Element("Inner", {0, 0}, {100, 600}, list);
    // Added before the image here, but after it on the viewport. In both cases the clip is pushed
    // ahead of the object's own shape.
    inner->AddComponent<UiMask>();
    inner->AddComponent<UiImage>()->color = Color::Hex(0x333333);
    // A sibling of the viewport, drawn after it. It sits around y 280, clear of the points probed
    // below.
    Element("After", {0, 400}, {10, 10})->AddComponent<UiImage>()->color = Color::Hex(0x444444);

    RenderSystem::Render(scene, log);
    using K = DrawLog::Kind;
    // The nesting is what matters: a mask's push comes before its own image and its pop after its
    // whole subtree, so pushes and pops pair up like brackets.
    std::vector<K> kinds;
    for (auto& c : log.commands) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::PushClip, K::Shape, K::Shape, K::PushClip, K::Shape, K::PopClip, K::PopClip,
                                     K::Shape}));
    // Commands 0 and 3 are the two pushes in the list above.
    ExpectRect(log.commands[0].clip, {170, 430, 200, 100}, "the viewport's clip");
    ExpectRect(log.commands[3].clip, {245, 330, 50, 300}, "the inner mask pushes its own; the renderer intersects");
    EXPECT_EQ(log.commands.back().shape.color, Color::Hex(0x444444)) << "a sibling after the mask draws unclipped";

    // The inner object spans only x 245..295, so at x 200 the list is the topmost object.
    EXPECT_EQ(UiRaycast::Hit(scene, {200, 480}), list) << "inside the viewport";
    EXPECT_EQ(UiRaycast::Hit(scene, {200, 350}), nullptr) << "the list, but outside the viewport";
    EXPECT_EQ(UiRaycast::Hit(scene, {270, 600}), nullptr) << "inside both inner masks' own rectangles only";
    // The two points that missed are asked again, so the mask alone accounts for the difference.
    mask->enabled = false;
    EXPECT_EQ(UiRaycast::Hit(scene, {200, 350}), list) << "a disabled mask clips nothing";
    EXPECT_EQ(UiRaycast::Hit(scene, {270, 600}), inner);
}

// Three full-screen canvases: the fixture's (sort 0), one under the camera's cover (sort 5) and one
// marked to show over the cover (sort 10, drawn last and hit first).
TEST_F(UiCanvasTest, ACoverHidesTheCanvasesBehindItButNotOnesMarkedOverIt) {
    SceneObject* cameraObject = scene.CreateObject("Camera");
    auto* camera = cameraObject->AddComponent<Camera>();
    SceneObject* cover = scene.CreateObject("Cover", cameraObject);
    // Makes a canvas with one image filling it and returns both: the canvas to compare with the
    // drawing order, the fill to compare with the hit. The colour identifies the canvas in the
    // log.
    auto fullScreen = [&](const std::string& name, SceneObject* parent, int sortOrder, Color color) {
        SceneObject* object = scene.CreateObject(name, parent);
        object->AddComponent<UiRect>();
        auto* c = object->AddComponent<Canvas>();
        c->sortOrder = sortOrder;
        SceneObject* fill = Element(name + "Fill", {0, 0}, {1080, 1920}, object);
        fill->AddComponent<UiImage>()->color = color;
        return std::make_pair(c, fill);
    };
    // Gives the fixture's canvas something to draw, so its colour would turn up below if the cover
    // did not hide it.
    Element("Behind", {0, 0}, {1080, 1920})->AddComponent<UiImage>()->color = Color::Hex(0x111111);
    auto [coverCanvas, coverFill] = fullScreen("CoverCanvas", cover, 5, Color::Hex(0x222222));
    auto [question, questionFill] = fullScreen("Question", nullptr, 10, Color::Hex(0x333333));
    question->overCover = true;

    // Renders a frame and returns the colours of its shapes from back to front.
    auto drawn = [&] {
        RenderSystem::Render(scene, log);
        std::vector<Color> colors;
        for (auto& c : log.commands)
            if (c.kind == DrawLog::Kind::Shape) colors.push_back(c.shape.color);
        return colors;
    };
    const Vec2 middle{270, 480};

    // The cover's canvas needs no mark to stay in view, since it hangs below the cover object
    // itself.
    camera->cover = cover;
    EXPECT_EQ(Canvas::InDrawingOrder(scene), (std::vector<Canvas*>{coverCanvas, question}));
    EXPECT_EQ(drawn(), (std::vector<Color>{Color::Hex(0x222222), Color::Hex(0x333333)}));
    EXPECT_EQ(UiRaycast::Hit(scene, middle), questionFill) << "the marked canvas takes the pointer over the cover";
    // Its sort order of 10 is still above the cover's 5, so the mark and not the order decides
    // whether a canvas stays.
    question->overCover = false;
    EXPECT_EQ(Canvas::InDrawingOrder(scene), (std::vector<Canvas*>{coverCanvas})) << "unmarked, it hides too";
    EXPECT_EQ(UiRaycast::Hit(scene, middle), coverFill);

    // camera->cover still points at the object. Being inactive is enough to end the covering, and
    // it also takes the cover's own canvas out of the list.
    cover->SetActive(false);
    EXPECT_EQ(Canvas::InDrawingOrder(scene), (std::vector<Canvas*>{canvas, question})) << "no cover: all but its own";
    // Without an active cover the mark makes no difference: the list is the same either way.
    question->overCover = true;
    EXPECT_EQ(Canvas::InDrawingOrder(scene), (std::vector<Canvas*>{canvas, question}));
    EXPECT_EQ(UiRaycast::Hit(scene, middle), questionFill);
}

}  // namespace
}  // namespace paw::test
