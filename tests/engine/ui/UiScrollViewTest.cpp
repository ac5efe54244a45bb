// The scroll view: dragging, gliding, the wheel, the normalized position, buttons in its content
// and its scrollbar.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiScrollbar.h"

namespace paw::test {
namespace {

// On the 540 × 960 screen (half a pixel per reference unit) the scroll view is x 70..470,
// y 230..730: 1000 reference units tall, over content 3000 tall, so it scrolls 2000. The button
// at the top of the content is x 170..370, y 280..380 before scrolling.
constexpr Vec2 kInside{270, 600};
constexpr Vec2 kOnButton{270, 330};

class UiScrollViewTest : public UiTest {
public:
    // Builds the chain a scroll view needs: root, masked viewport, content, and a button in the
    // content. The view is handed its viewport and content explicitly, so both rectangles have to
    // exist before they are assigned.
    UiScrollViewTest() {
        root = Element("Scroll", {0, 0}, {800, 1000});
        root->AddComponent<UiImage>();
        scroll = root->AddComponent<UiScrollView>();
        SceneObject* viewport = scene.CreateObject("Viewport", root);
        auto* viewRect = viewport->AddComponent<UiRect>();
        viewRect->Stretch();
        viewport->AddComponent<UiMask>();
        viewport->AddComponent<UiImage>()->color = Color::Clear();
        // Anchor and pivot sit at the top edge, so raising anchoredPosition.y from 0 moves the
        // content up by just the scroll offset. The line after this one stretches the anchors, and
        // the width then follows the viewport.
        content = Element("Content", {0, 0}, {0, 3000}, viewport, {0, 1}, {0.5f, 1});
        content->GetComponent<UiRect>()->anchorMax = {1, 1};
        scroll->viewport = viewRect;
        scroll->content = content->GetComponent<UiRect>();

        // The pivot is the button's centre, 200 units below the content's top, so the button
        // covers units 100..300: 50..150 pixels below the view's top edge at y 230.
        SceneObject* buttonObject = Element("Button", {0, -200}, {400, 200}, content, {0.5f, 1});
        buttonObject->AddComponent<UiImage>();
        button = buttonObject->AddComponent<Button>();
        button->onClick.Subscribe(*button, [this] { journal.push_back("click"); });
        Frames(1);
    }
    /// A press at `from`, dragged `by` screen pixels in `steps` frames, then released there.
    void Drag(Vec2 from, Vec2 by, int steps = 1) {
        Input::Queue({PointerPhase::Down, from, 0});
        Frames(1);
        // Starts at 1 so that the last move lands on the full distance: 100 pixels in 5 steps stop
        // at 20, 40, 60, 80 and 100. The release repeats that point and adds no distance. With 0
        // steps there would be no move at all.
        for (int i = 1; i <= steps; ++i) {
            Input::Queue({PointerPhase::Move, from + by * (static_cast<float>(i) / static_cast<float>(steps)), 0});
            Frames(1);
        }
        Input::Queue({PointerPhase::Up, from + by, 0});
        Frames(1);
    }
    // In reference units: 0 at the top of the list, growing towards its end.
    float Offset() const { return scroll->ScrollOffset(); }

    SceneObject* root;
    UiScrollView* scroll;
    SceneObject* content;
    Button* button;
};

TEST_F(UiScrollViewTest, TheContentFollowsTheDragAndStopsAtBothEnds) {
    // Without this the glide after each release would add to the distances below.
    scroll->inertia = false;
    struct Case {
        const char* label;
        float startOffset;
        float dragY;  // screen pixels, down positive
        float offset;
    };
    // A pixel is two units, and dragging down lowers the offset: 1000 - 2 × 150 = 700. The last
    // two would reach -500 and 2700 and are held at 0 and 2000.
    const Case cases[] = {
        {"up 100 pixels is 200 units further down the list", 0, -100, 200},
        {"down from the middle", 1000, 150, 700},
        {"not above the top", 100, 300, 0},
        {"not past the bottom", 1900, -400, 2000},
    };
    for (const Case& c : cases) {
        // The normalized position runs the other way from the offset: 1000 of 2000 is set as 0.5.
        scroll->SetVerticalNormalizedPosition(1.0f - c.startOffset / 2000.0f);
        // An assertion that ends the test, since a wrong start would make the checks after the
        // drag meaningless.
        ASSERT_NEAR(Offset(), c.startOffset, 1e-2f) << c.label;
        Drag(kInside, {0, c.dragY}, 2);
        EXPECT_NEAR(Offset(), c.offset, 1e-2f) << c.label;
        EXPECT_NEAR(content->GetComponent<UiRect>()->anchoredPosition.y, c.offset, 1e-2f) << c.label;
    }
}

TEST_F(UiScrollViewTest, AReleaseWithSpeedGlidesOnAndComesToRest) {
    // Five moves of 20 pixels, 40 units a frame, give the release its speed.
    Drag(kInside, {0, -100}, 5);
    const float released = Offset();
    EXPECT_GT(released, 200) << "the frame of the release glides already";
    EXPECT_GT(scroll->velocity(), 0.0f);
    Frames(10);
    EXPECT_GT(Offset(), released) << "it goes on after the release";
    Frames(600);
    // Compared exactly: the glide has to be cut to zero at some point, not just shrink from frame
    // to frame.
    EXPECT_EQ(scroll->velocity(), 0.0f);
    const float rest = Offset();
    // Short of the end, so it was the slowing down that stopped it and not the limit.
    EXPECT_LT(rest, 2000.0f);
    Frames(5);
    EXPECT_EQ(Offset(), rest) << "and stays";

    // Gliding into an end stops there.
    scroll->SetVerticalNormalizedPosition(0.05f);
    // From offset 1900 the drag covers 80 units and leaves 20 to the end for the glide.
    Drag(kInside, {0, -40}, 2);
    Frames(200);
    EXPECT_NEAR(Offset(), 2000, 1e-2f);
    EXPECT_EQ(scroll->velocity(), 0.0f);

    // Without inertia the content stops with the pointer.
    scroll->inertia = false;
    scroll->SetVerticalNormalizedPosition(1);
    Drag(kInside, {0, -100}, 5);
    Frames(10);
    EXPECT_NEAR(Offset(), 200, 1e-2f);
}

TEST_F(UiScrollViewTest, TheWheelScrollsItAndTheSwitchTurnsScrollingOff) {
    Input::QueueWheel(kInside, -2);
    Frames(1);
    EXPECT_NEAR(Offset(), 2 * scroll->wheelSensitivity, 1e-2f) << "down goes down the list";
    // Five notches up against the two down would go past the top, so this also tests the limit.
    Input::QueueWheel(kInside, 5);
    Frames(1);
    EXPECT_NEAR(Offset(), 0, 1e-2f) << "and up stops at the top";
    EXPECT_EQ(Input::WheelDelta(), 0.0f) << "the UI took it";

    scroll->vertical = false;
    // Still queued when Drag begins, so the wheel is handled in the first frame of the drag; the
    // one check below covers both ways of scrolling.
    Input::QueueWheel(kInside, -2);
    Drag(kInside, {0, -100});
    EXPECT_NEAR(Offset(), 0, 1e-2f);
}

TEST_F(UiScrollViewTest, TheNormalizedPositionIsOneAtTheTopAndZeroAtTheBottom) {
    struct Case {
        const char* label;
        float contentHeight;
        float set;
        float offset;
        float position;
    };
    // The offset is (1 - position) × (content height - 1000): 0.25 gives 0.75 × 2000 = 1500. For
    // content 600 tall there is nothing to scroll, so the offset stays 0 and the position reads 1
    // even after 0 was set.
    const Case cases[] = {
        {"top", 3000, 1, 0, 1},
        {"bottom", 3000, 0, 2000, 0},
        {"a quarter up", 3000, 0.25f, 1500, 0.25f},
        {"out of range is clamped", 3000, -1, 2000, 0},
        {"content shorter than the viewport stays at the top", 600, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // No frame runs between this and the checks, so the range has to come from the current
        // height.
        scroll->content->sizeDelta.y = c.contentHeight;
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(Offset(), c.offset, 1e-2f) << c.label;
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.position, 1e-5f) << c.label;
    }
}

TEST_F(UiScrollViewTest, AButtonInTheContentClicksOnATapButNotWhenDraggedPastTheThreshold) {
    struct Case {
        const char* label;
        float dragY;
        bool vertical;
        bool clicked;
        float offset;
    };
    // In the third case the content moves up with the pointer, which therefore is still over the
    // button at the release; the click is missing because the scroll took the press over. The 60
    // units include the pixels before the threshold. In the last case the pointer goes from y 330
    // to 300, still within 280..380, so the button clicks.
    const Case cases[] = {
        {"a tap", 0, true, true, 0},
        {"a wobble under the threshold", -4, true, true, 0},
        {"a drag past the threshold scrolls the whole way", -30, true, false, 60},
        {"a drag on a list that does not scroll", -30, false, true, 0},
    };
    scroll->inertia = false;
    for (const Case& c : cases) {
        scroll->vertical = c.vertical;
        scroll->SetVerticalNormalizedPosition(1);
        Drag(kOnButton, {0, c.dragY}, 3);
        Frames(1);
        EXPECT_EQ(Take(), c.clicked ? Journal{"click"} : Journal{}) << c.label;
        EXPECT_NEAR(Offset(), c.offset, 1e-2f) << c.label;
        EXPECT_FALSE(button->pressed()) << c.label << ": the button let go";
    }
}

TEST_F(UiScrollViewTest, AScrollViewInTheContentKeepsItsOwnDrags) {
    // x 170..370, y 430..530 before the outer list moves: 200 units over content 1000 tall.
    SceneObject* innerRoot = Element("Inner", {0, -500}, {400, 200}, content, {0.5f, 1});
    innerRoot->AddComponent<UiImage>();
    auto* inner = innerRoot->AddComponent<UiScrollView>();
    SceneObject* innerView = scene.CreateObject("InnerViewport", innerRoot);
    inner->viewport = innerView->AddComponent<UiRect>();
    inner->viewport->Stretch();
    innerView->AddComponent<UiMask>();
    inner->content = Element("InnerContent", {0, 0}, {0, 1000}, innerView, {0, 1}, {0.5f, 1})->GetComponent<UiRect>();
    inner->content->anchorMax = {1, 1};
    scroll->inertia = inner->inertia = false;

    // 30 pixels are 60 units, well inside the inner range of 1000 - 200 = 800. The outer list has
    // room to move the same way, so its 0 shows that the drag was not shared.
    Drag({270, 480}, {0, -30}, 3);
    EXPECT_NEAR(inner->ScrollOffset(), 60, 1e-2f);
    EXPECT_NEAR(Offset(), 0, 1e-2f) << "the outer list stays";
}

TEST_F(UiScrollViewTest, TheScrollbarShowsThePositionAndDraggingItScrolls) {
    // The bar along the right edge: x 460..470, y 230..730; its handle covers a third of it.
    SceneObject* barObject = Element("Bar", {0, 0}, {20, 1000}, root, {1, 0.5f}, {1, 0.5f});
    barObject->AddComponent<UiImage>();
    auto* bar = barObject->AddComponent<UiScrollbar>();
    SceneObject* handle = scene.CreateObject("Handle", barObject);
    // The handle gets no size or position here; the scrollbar has to place it.
    bar->handle = handle->AddComponent<UiRect>();
    handle->AddComponent<UiImage>();
    // The view is told about the bar and not the other way round, yet the test expects changes to
    // travel in both directions.
    scroll->scrollbar = bar;
    scroll->inertia = false;
    Frames(1);
    EXPECT_NEAR(bar->size(), 1.0f / 3.0f, 1e-5f) << "the viewport's share of the content";
    EXPECT_EQ(bar->value(), 1.0f);
    Rect at = bar->handle->ScreenRect();
    EXPECT_NEAR(at.y, 230, 1e-2f) << "at the top";
    EXPECT_NEAR(at.h, 500.0f / 3.0f, 1e-2f);

    // The pointer ends at y 100, above the view's top edge at 230, and the drag still counts in
    // full.
    Drag(kInside, {0, -500});  // 1000 units: half way
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    // The handle is a third of 500 pixels, which leaves 333 to travel; half of that below 230 is
    // about y 397.
    EXPECT_NEAR(bar->handle->ScreenRect().y, 230 + 500.0f / 3.0f * 0.5f * 2.0f, 1e-2f);

    // The handle travels 333 pixels over the whole range: 111 more down is a third further.
    Drag({465, 450}, {0, 500.0f / 3.0f * 2.0f / 3.0f}, 2);
    // The press at y 450 is on the handle, which now covers about 397..563, and the value changes
    // by the distance dragged: 111 / 333 = 1/3 off 0.5.
    EXPECT_NEAR(bar->value(), 0.5f - 1.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(Offset(), 2000 * (0.5f + 1.0f / 3.0f), 0.5f) << "the content follows the bar";
}

}  // namespace
}  // namespace paw::test
