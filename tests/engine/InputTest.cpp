// World hit testing (Physics2D point queries) and pointer dispatch to world objects and the UI.
#include <gtest/gtest.h>

#include "engine/input/Collider2D.h"
#include "engine/input/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "support/EngineFixture.h"

namespace paw::test {
namespace {

/// Journals the pointer events it gets as "<label>:<event>".
class Tappable final : public Component, public PointerHandler {
public:
    // The journal is held by reference and must outlive this component. The label tells several
    // handlers apart in one journal.
    Tappable(Journal& j, std::string label) : journal_(j), label_(std::move(label)) {}
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnPointerDrag(const PointerEventData& e) override {
        // The movement is cut to whole numbers, so a move of (0, 300) reads "drag 0,300".
        Note("drag " + std::to_string(static_cast<int>(e.delta.x)) + "," + std::to_string(static_cast<int>(e.delta.y)),
             e);
    }
    PointerEventData last;

private:
    void Note(const std::string& what, const PointerEventData& e) {
        // Keeps a copy of the newest event, so that tests can check its positions after the
        // dispatch.
        last = e;
        journal_.push_back(label_ + ":" + what);
    }
    Journal& journal_;
    std::string label_;
};

class InputTest : public EngineTest {
public:
    InputTest() {
        // Screen and SortingLayers are shared state outside the scene, so they are set before a
        // test places anything. The tests rely on this size: its centre is (270, 480).
        Screen::width = 540;
        Screen::height = 960;
        SortingLayers::Set({"Default", "Front"});
        camera = scene.CreateObject("Camera")->AddComponent<Camera>();
        camera->transform().SetPosition({0.5f, -1.0f});  // off the origin, so the mapping is exercised
    }
    // Puts the layer list back, so that tests run later in the same process do not see "Front".
    ~InputTest() override { SortingLayers::Set({"Default"}); }

    // Makes an object with a box collider centred on the given point. There is no renderer unless
    // the test adds one, so such a box can be hit without being drawn.
    SceneObject* Box(const std::string& name, Vec2 at, Vec2 size = {1, 1}, SceneObject* parent = nullptr) {
        SceneObject* o = scene.CreateObject(name, parent);
        o->transform().SetPosition(at);
        o->AddComponent<BoxCollider2D>()->size = size;
        return o;
    }
    Tappable* Tap(SceneObject* o) { return o->AddComponent<Tappable>(journal, o->name()); }
    Vec2 ScreenOf(Vec2 world) const { return camera->WorldToScreen(world); }
    // Keeps the order of the query, topmost first, so tests can compare the ranking directly.
    std::vector<std::string> NamesAt(Vec2 world) {
        std::vector<std::string> out;
        for (Collider2D* c : Physics2D::PointQuery(world, &scene)) out.push_back(c->object().name());
        return out;
    }

    Camera* camera;
};

TEST_F(InputTest, PointQueriesListTheTopmostFirst) {
    Box("Plain", {0, 0});
    Box("Ordered", {0, 0})->AddComponent<ShapeRenderer>()->sortingOrder = 5;
    SceneObject* front = scene.CreateObject("FrontParent");
    front->AddComponent<ShapeRenderer>()->SetSortingLayer("Front");
    Box("InFrontLayer", {0, 0}, {1, 1}, front);  // takes its parent's renderer
    Box("Later", {0, 0});
    Box("ElsewhereOnTop", {3, 3})->AddComponent<ShapeRenderer>()->SetSortingLayer("Front");

    // The layer counts first, then sortingOrder, then scene order. InFrontLayer wins through its
    // parent's layer although Ordered has order 5, and Later beats Plain because it was made after
    // it. ElsewhereOnTop is in the front layer too, but its box around (3, 3) does not reach the
    // point.
    EXPECT_EQ(NamesAt({0.2f, -0.3f}), (std::vector<std::string>{"InFrontLayer", "Ordered", "Later", "Plain"}));
    EXPECT_EQ(Physics2D::OverlapPoint({0.2f, -0.3f}, &scene)->object().name(), "InFrontLayer");
    // The unit boxes around the origin end at x = 0.5, and the one at (3, 3) begins at 2.5.
    EXPECT_TRUE(NamesAt({1.6f, 0}).empty());
    EXPECT_EQ(Physics2D::OverlapPoint({1.6f, 0}, &scene), nullptr);
}

TEST_F(InputTest, PointQueriesSkipWhatCannotBeHit) {
    SceneObject* off = Box("Inactive", {0, 0});
    off->SetActive(false);
    Box("DisabledCollider", {0, 0})->GetComponent<BoxCollider2D>()->enabled = false;
    // No frame runs in this test, so the destroy has not been carried out yet, but an object
    // waiting for it is already left out.
    scene.Destroy(Box("Destroyed", {0, 0}));
    SceneObject* parentOff = scene.CreateObject("ParentOff");
    // This box is active itself. Only its parent is switched off, and that is enough to hide it
    // from queries.
    Box("UnderInactiveParent", {0, 0}, {1, 1}, parentOff);
    parentOff->SetActive(false);
    Box("Hit", {0, 0});
    EXPECT_EQ(NamesAt({0, 0}), (std::vector<std::string>{"Hit"}));
}

TEST_F(InputTest, CollidersFollowTheirTransform) {
    // 1 x 2, stretched to 3 x 2, turned a quarter: 2 wide and 3 tall around (2, 0).
    SceneObject* box = Box("Box", {2, 0}, {1, 2});
    box->transform().SetLocalScale({3, 1});
    box->transform().SetLocalRotation(90.0f);
    // Radius 0.5 and offset (0, 1), doubled: radius 1 around (-3, 2).
    SceneObject* ring = scene.CreateObject("Ring");
    ring->transform().SetPosition({-3, 0});
    ring->transform().SetLocalScale({2, 2});
    auto* circle = ring->AddComponent<CircleCollider2D>();
    circle->radius = 0.5f;
    circle->offset = {0, 1};
    struct Case {
        Vec2 point;
        const char* hit;  // "" for nothing
    };
    // The box covers x from 1 to 3 and y from -1.5 to 1.5, so (2.9, 1.4) hits while (3.1, 0) and
    // (2, 1.6) miss. Without the turn, (3.1, 0) would have been inside. For the ring, (-3, 2.9) is
    // 0.9 from the centre and hits, and (-1.9, 2) is 1.1 away and misses.
    for (Case c : {Case{{2.9f, 1.4f}, "Box"}, Case{{1.2f, -1.4f}, "Box"}, Case{{3.1f, 0}, ""}, Case{{2, 1.6f}, ""},
                   Case{{-3, 2.9f}, "Ring"}, Case{{-2.1f, 2}, "Ring"}, Case{{-3, 0.5f}, ""}, Case{{-1.9f, 2}, ""}}) {
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        Collider2D* top = Physics2D::OverlapPoint(c.point, &scene);
        EXPECT_EQ(top ? top->object().name() : "", c.hit);
    }
}

TEST_F(InputTest, TheCameraMapsScreenAndWorldBothWays) {
    Vec2 world{1.25f, -2.5f};
    Vec2 screen = ScreenOf(world);
    Vec2 back = camera->ScreenToWorld(screen);
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
    Vec2 centre = ScreenOf(camera->transform().position());
    EXPECT_FLOAT_EQ(centre.x, 270.0f);
    EXPECT_FLOAT_EQ(centre.y, 480.0f);
    // Screen y grows downward, so a point one unit above the camera has the smaller y.
    EXPECT_LT(ScreenOf({0.5f, 0.0f}).y, centre.y) << "world up is screen up";
    // The camera stands at y = -1, so 4.75 units above it is the upper edge of the view, where
    // screen y is 0.
    EXPECT_NEAR(ScreenOf({0.5f, -1.0f + 4.75f}).y, 0.0f, 1e-3f) << "the view is 4.75 units high each way";
}

TEST_F(InputTest, ATapGoesToTheTopmostObjectInTheNextInputPhase) {
    Tap(Box("Below", {1, 1}));
    Tappable* top = Tap(Box("Top", {1, 1}));
    Recorder* watcher = AddRecorder(scene.CreateObject("Watcher"), "W");
    watcher->Quiet().On("fixed", [&] { journal.push_back("fixed"); }).On("frame", [&] { journal.push_back("frame"); });
    // Lets the watcher go through its first frame before the tap, and Take then clears what was
    // noted so far.
    Frames(1);
    Take();

    Input::QueueTap(ScreenOf({1.2f, 0.8f}));
    EXPECT_TRUE(journal.empty()) << "queued, not dispatched";
    loop.RunFrame(0.02f);  // one fixed step
    // Both boxes contain the point, but only Top, made later, gets the tap. Its three events
    // arrive together, after the fixed step and before the frame hooks.
    EXPECT_EQ(Take(), (Journal{"fixed", "Top:down", "Top:up", "Top:click", "frame"}));
    EXPECT_NEAR(top->last.world.x, 1.2f, 1e-4f);
    EXPECT_NEAR(top->last.world.y, 0.8f, 1e-4f);
    // Removes the watcher's hooks, so that anything noted from here on could only come from the
    // tap.
    watcher->On("fixed", nullptr).On("frame", nullptr);
    Frames(2);
    EXPECT_TRUE(journal.empty()) << "a tap is dispatched once";
}

TEST_F(InputTest, ACollidersObjectWithoutAHandlerLetsThePressThroughToTheOneBelow) {
    Tap(Box("Below", {1, 1}));
    // Being topmost is not enough to take a press: the search goes on downward until it finds an
    // object with a handler.
    Box("Counter", {1, 1})->AddComponent<ShapeRenderer>()->sortingOrder = 5;  // drawn on top, no handler
    Input::QueueTap(ScreenOf({1, 1}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"Below:down", "Below:up", "Below:click"}));

    Tap(Box("Bare", {4, 1}));
    Box("Plain", {4, 1});  // made later, so on top by scene order
    Input::QueueTap(ScreenOf({4, 1}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"Bare:down", "Bare:up", "Bare:click"}));
}

TEST_F(InputTest, AClickNeedsTheReleaseOverThePressedObject) {
    Tap(Box("A", {-2, 0}));
    Tap(Box("B", {2, 0}));
    struct Case {
        const char* name;
        Vec2 release;
        bool nextFrame;
        Journal expected;
    };
    // The object that was pressed gets the release wherever it happens, but a click only if the
    // release is over it too. A spans x from -2.5 to -1.5, so a release at -2.3 still clicks. B
    // hears nothing of a press that began on A.
    const Case cases[] = {
        {"released where pressed", {-2.3f, 0.2f}, false, {"A:down", "A:up", "A:click"}},
        {"held over frames", {-2, 0}, true, {"A:down", "A:up", "A:click"}},
        {"released on empty ground", {0, 3}, false, {"A:down", "A:up"}},
        {"released on another object", {2, 0}, false, {"A:down", "A:up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input::Queue({PointerPhase::Down, ScreenOf({-2, 0}), 0});
        // Without this, the press and the release are dispatched in the same frame. With it, the
        // press stays held for three frames first.
        if (c.nextFrame) Frames(3);
        Input::Queue({PointerPhase::Up, ScreenOf(c.release), 0});
        Frames(1);
        EXPECT_EQ(Take(), c.expected);
    }
}

TEST_F(InputTest, DragsGoToThePressedObjectWithTheirMovement) {
    Tappable* card = Tap(Box("Card", {0, 0}));
    Vec2 start = ScreenOf({0, 0});
    Input::Queue({PointerPhase::Move, start, 0});  // hovering: not dispatched
    Input::Queue({PointerPhase::Down, start, 0});
    // Queued in the same frame as the press, and already a drag because events are handled in the
    // order they were queued.
    Input::Queue({PointerPhase::Move, start + Vec2{10, 0}, 0});
    Frames(1);
    Input::Queue({PointerPhase::Move, start + Vec2{10, 300}, 0});  // far off the card: still its drag
    Input::Queue({PointerPhase::Up, start + Vec2{10, 300}, 0});
    Frames(1);
    // Each drag tells the movement since the previous event, not since the press, so the second is
    // (0, 300) and not (10, 300). The view shows 9.5 units over 960 pixels, about 101 pixels a
    // unit, so the release is almost three units off the card and makes no click.
    EXPECT_EQ(Take(), (Journal{"Card:down", "Card:drag 10,0", "Card:drag 0,300", "Card:up"}));
    EXPECT_FLOAT_EQ(card->last.screen.y, start.y + 300);
}

TEST_F(InputTest, PointerStateCanBePolledForTheFrame) {
    Vec2 at{100, 200};
    Input::Queue({PointerPhase::Down, at, 0});
    // Queued events change the polled state only when a frame runs its input phase.
    Frames(1);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_TRUE(Input::GetPointerHeld());
    EXPECT_FALSE(Input::GetPointerUp());
    EXPECT_EQ(Input::PointerPosition(), at);
    Frames(1);
    EXPECT_FALSE(Input::GetPointerDown()) << "a press is news for one frame";
    EXPECT_TRUE(Input::GetPointerHeld());
    Input::Queue({PointerPhase::Up, at, 0});
    Frames(1);
    // The release is reported in the same frame in which the pointer stops being held.
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointerHeld());
}

TEST_F(InputTest, TheUiSeesEventsFirstAndCanKeepThemFromTheWorld) {
    Tap(Box("World", {0, 0}));
    SceneObject* canvas = scene.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    SceneObject* panel = scene.CreateObject("Panel", canvas);
    panel->AddComponent<UiRect>()->Stretch();  // over the whole screen
    auto* image = panel->AddComponent<UiImage>();
    Tap(panel);
    Input::QueueTap(ScreenOf({0, 0}));
    Frames(1);
    // The panel covers the world box at this point and has a handler, so the box gets none of the
    // events.
    EXPECT_EQ(Take(), (Journal{"Panel:down", "Panel:up", "Panel:click"}));
    EXPECT_TRUE(Input::PointerOverUi());

    // The panel keeps its handler and its size. With this flag off it is no longer found under the
    // pointer, and the same tap reaches the world box.
    image->raycastTarget = false;  // the UI lets the pointer through
    Input::QueueTap(ScreenOf({0, 0}));
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"World:down", "World:up", "World:click"}));
    EXPECT_FALSE(Input::PointerOverUi());
}

TEST_F(InputTest, NothingBreaksWhenThePressedObjectOrTheCameraIsGone) {
    SceneObject* doomed = Box("Doomed", {0, 0});
    Tap(doomed);
    Input::Queue({PointerPhase::Down, ScreenOf({0, 0}), 0});
    Frames(1);
    // The press is still held here. The frame that follows carries out the destroy, so the later
    // move and release have no object left to go to, and the journal keeps only the press.
    scene.Destroy(doomed);
    Frames(1);
    Input::Queue({PointerPhase::Move, ScreenOf({1, 0}), 0});
    Input::Queue({PointerPhase::Up, ScreenOf({0, 0}), 0});
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"Doomed:down"}));

    Tap(Box("Other", {0, 0}));
    // Has to be worked out while the camera still exists, because ScreenOf goes through it.
    Vec2 onOther = ScreenOf({0, 0});
    // Once the next frame has run, the fixture's camera pointer must not be used again.
    scene.Destroy(&camera->object());
    Frames(1);
    Input::QueueTap(onOther);
    Frames(1);
    EXPECT_TRUE(journal.empty()) << "no camera, no world input";
}

}  // namespace
}  // namespace paw::test
