// Buttons and the UI's first claim on the pointer.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/input/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace paw::test {
namespace {

/// Journals the pointer events it gets as "<label>:<event>".
class PointerLog final : public Component, public PointerHandler {
public:
    PointerLog(Journal& j, std::string label) : journal_(j), label_(std::move(label)) {}
    void OnPointerDown(const PointerEventData&) override { journal_.push_back(label_ + ":down"); }
    void OnPointerUp(const PointerEventData&) override { journal_.push_back(label_ + ":up"); }
    void OnPointerClick(const PointerEventData&) override { journal_.push_back(label_ + ":click"); }
    void OnPointerDrag(const PointerEventData&) override { journal_.push_back(label_ + ":drag"); }

private:
    Journal& journal_;
    std::string label_;
};

// On the 540 × 960 screen the button covers x 170..370, y 430..530; the world's box, under it,
// covers the whole screen.
constexpr Vec2 kOnButton{270, 480};
// Five pixels in from the button's right and bottom edges, so a pointer here still counts as over
// it.
constexpr Vec2 kOnButtonEdge{365, 525};
constexpr Vec2 kOffButton{270, 100};

// Sets one button above a world collider, so the journal shows which of the two a pointer event
// reached. The button writes only from onClick: a press on it that ends without a click leaves the
// journal empty.
class UiInputTest : public UiTest {
public:
    UiInputTest() {
        scene.CreateObject("Camera")->AddComponent<Camera>();
        SceneObject* world = scene.CreateObject("World");
        world->AddComponent<BoxCollider2D>()->size = {6, 10};
        world->AddComponent<PointerLog>(journal, "World");
        // Centred at half a pixel per unit, 400 × 200 units become 200 × 100 pixels around (270,
        // 480).
        buttonObject = Element("Button", {0, 0}, {400, 200});
        image = buttonObject->AddComponent<UiImage>();
        button = buttonObject->AddComponent<Button>();
        button->onClick.Subscribe(*button, [this] { journal.push_back("Button:onClick"); });
    }
    // Press, Drag and Release only queue an event; a test has to run a frame before it can see the
    // effect.
    void Press(Vec2 at) { Input::Queue({PointerPhase::Down, at, 0}); }
    void Drag(Vec2 to) { Input::Queue({PointerPhase::Move, to, 0}); }
    void Release(Vec2 at) { Input::Queue({PointerPhase::Up, at, 0}); }

    SceneObject* buttonObject;
    UiImage* image;
    Button* button;
};

TEST_F(UiInputTest, AButtonClicksOnAReleaseOverItAfterAPressOnIt) {
    struct Case {
        const char* label;
        Vec2 press, dragTo, release;
        bool interactable;
        Journal journal;
    };
    // Where the press lands decides who owns the gesture. In the fourth case the world keeps the
    // drag and the release although both are over the button, and neither side gets a click.
    const Case cases[] = {
        {"press and release on it", kOnButton, kOnButtonEdge, kOnButton, true, {"Button:onClick"}},
        {"out and back in", kOnButton, kOffButton, kOnButtonEdge, true, {"Button:onClick"}},
        {"released outside", kOnButton, kOnButtonEdge, kOffButton, true, {}},
        {"pressed outside", kOffButton, kOnButton, kOnButton, true, {"World:down", "World:drag", "World:up"}},
        {"not interactable", kOnButton, kOnButtonEdge, kOnButton, false, {}},
    };
    for (const Case& c : cases) {
        button->interactable = c.interactable;
        Press(c.press);
        // The press gets a frame of its own; the move and the release then share the next one and
        // have to be handled in the order they were queued.
        Frames(1);
        Drag(c.dragTo);
        Release(c.release);
        Frames(1);
        EXPECT_EQ(Take(), c.journal) << c.label;
    }
}

TEST_F(UiInputTest, TheLookFollowsPressedAndDisabled) {
    button->pressedSprite = "button_down";
    Frames(1);
    EXPECT_EQ(image->tint, button->normalColor);
    Press(kOnButton);
    Frames(1);
    EXPECT_EQ(button->state(), Button::State::Pressed);
    EXPECT_EQ(image->tint, button->pressedColor);
    EXPECT_EQ(image->shownSprite(), "button_down");
    Drag(kOffButton);
    // The second frame brings no pointer event, so the pressed look has to last on the held
    // pointer alone.
    Frames(2);
    EXPECT_EQ(image->tint, button->pressedColor) << "held is pressed, wherever the pointer is";
    Release(kOffButton);
    Frames(1);
    EXPECT_EQ(image->tint, button->normalColor);
    EXPECT_EQ(image->shownSprite(), "");

    button->interactable = false;
    Frames(1);
    EXPECT_EQ(image->tint, button->disabledColor);
    image->color = {1, 0, 0, 1};
    // Opaque red multiplied channel by channel with a tint of 0.78 red and 0.5 alpha gives this;
    // green and blue stay 0 whatever the tint holds there.
    EXPECT_EQ(image->DrawColor(), (Color{0.78f, 0, 0, 0.5f})) << "the tint leaves the image's own colour alone";
    Press(kOnButton);
    Frames(1);
    EXPECT_EQ(button->state(), Button::State::Disabled);
}

TEST_F(UiInputTest, TheUiTakesPressesOverItAndTheWorldNeverSeesThem) {
    Input::QueueTap(kOnButton);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"Button:onClick"}));
    EXPECT_TRUE(Input::PointerOverUi());

    Input::QueueTap(kOffButton);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"World:down", "World:up", "World:click"}));
    EXPECT_FALSE(Input::PointerOverUi());

    // A drag that starts on the UI stays the UI's, over the world too, until the next press.
    buttonObject->AddComponent<PointerLog>(journal, "Button");
    Press(kOnButton);
    Frames(1);
    for (int i = 0; i < 2; ++i) {
        // The second move is one pixel off the first, (270, 101) after (270, 100), so each frame
        // brings a real change of position.
        Drag(kOffButton + Vec2{0, static_cast<float>(i)});
        Frames(1);
        EXPECT_TRUE(Input::PointerOverUi());
        EXPECT_TRUE(Input::GetPointerHeld());
    }
    Release(kOffButton);
    Frames(1);
    EXPECT_TRUE(Input::PointerOverUi());
    // The release is off the button, so an up arrives but no click, neither in the log nor from
    // onClick.
    EXPECT_EQ(Take(), (Journal{"Button:down", "Button:drag", "Button:drag", "Button:up"}));
}

TEST_F(UiInputTest, WhatTakesThePointerAndWhereItGoes) {
    // A label over the button lets the press through to it; an icon on it passes the press up
    // to the button; a plain image with no handler still keeps it from the world.
    SceneObject* label = Element("Label", {0, 0}, {400, 200});
    label->AddComponent<UiText>()->text = "OK";
    Input::QueueTap(kOnButton);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"Button:onClick"})) << "texts are no raycast targets by default";

    // The icon is 50 × 50 pixels around the button's centre, so the tap hits it first. It is a
    // child of the button and has no handler, which is why the press can climb to one that has.
    Element("Icon", {0, 0}, {100, 100}, buttonObject)->AddComponent<UiImage>();
    Input::QueueTap(kOnButton);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"Button:onClick"})) << "the icon's press goes up to its button";

    // Unlike the icon, the blocker is the button's sibling. A press climbing from it reaches the
    // canvas and never the button, so nothing is journalled.
    SceneObject* blocker = Element("Blocker", {0, 0}, {400, 200});
    blocker->AddComponent<UiImage>()->color = Color::Clear();
    Input::QueueTap(kOnButton);
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "an invisible image on top takes the press and handles nothing";
    EXPECT_TRUE(Input::PointerOverUi());

    // Between canvases the higher sort order is on top, whatever the order they were made in.
    blocker->SetActive(false);
    SceneObject* under = scene.CreateObject("Under");
    // Made last but sorted at -1, this canvas stays below the first one. Its image also lies under
    // kOffButton, so the second tap ends there and the world gets nothing.
    under->AddComponent<Canvas>()->sortOrder = -1;
    under->AddComponent<UiImage>();
    under->AddComponent<PointerLog>(journal, "Under");
    Input::QueueTap(kOnButton);
    Input::QueueTap(kOffButton);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"Button:onClick", "Under:down", "Under:up", "Under:click"}));

    // Now -2 against -1: the same tap goes to the other canvas, which shows that the order is read
    // again after the canvases were made.
    canvas->sortOrder = -2;
    Input::QueueTap(kOnButton);
    Frames(1);
    EXPECT_EQ(Take(), (Journal{"Under:down", "Under:up", "Under:click"}));
}

TEST_F(UiInputTest, TheWheelOverTheUiIsTheUisAndElsewhereTheWorlds) {
    Input::QueueWheel(kOnButton, 1);
    Frames(1);
    EXPECT_EQ(Input::WheelDelta(), 0.0f) << "over a button that does not scroll: still the UI's";
    Input::QueueWheel(kOffButton, 1);
    Input::QueueWheel(kOffButton, -0.5f);
    Frames(1);
    EXPECT_EQ(Input::WheelDelta(), 0.5f) << "the frame's notches add up";
    // No wheel event is queued for this frame, so the delta has to fall back to 0 by itself.
    Frames(1);
    EXPECT_EQ(Input::WheelDelta(), 0.0f) << "for one frame";
    EXPECT_TRUE(Take().empty()) << "no pointer events";
}

}  // namespace
}  // namespace paw::test
