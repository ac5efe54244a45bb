// The SDL window's event pump: pointer input, pause/resume, resizes and quitting.
#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "platform/sdl/SdlWindow.h"

namespace paw::test {
namespace {

/// What a focused field would hear from the keyboard, as "text:<utf8>" and "key:<n>".
class KeyboardSpy final : public Component, public KeyboardHandler {
public:
    explicit KeyboardSpy(std::vector<std::string>& heard) : heard_(heard) {}
    void OnTextInput(const std::string& utf8) override { heard_.push_back("text:" + utf8); }
    void OnKey(Key key) override { heard_.push_back("key:" + std::to_string(static_cast<int>(key))); }

private:
    std::vector<std::string>& heard_;
};

/// A UI element's view of the pointer, written back as the events it came from.
class PointerSpy final : public Component, public PointerHandler {
public:
    // Events go into the fixture's list in the order of dispatch, with phase, place and pointer
    // id, so a whole gesture can be compared with an expected list.
    explicit PointerSpy(std::vector<PointerEvent>& seen) : seen_(seen) {}
    void OnPointerDown(const PointerEventData& e) override {
        seen_.push_back({PointerPhase::Down, e.screen, e.pointerId});
    }
    void OnPointerDrag(const PointerEventData& e) override {
        seen_.push_back({PointerPhase::Move, e.screen, e.pointerId});
    }
    void OnPointerUp(const PointerEventData& e) override { seen_.push_back({PointerPhase::Up, e.screen, e.pointerId}); }

private:
    std::vector<PointerEvent>& seen_;
};

/// The wheel as the UI gets it.
class WheelSpy final : public Component, public ScrollHandler {
public:
    explicit WheelSpy(std::vector<ScrollEventData>& seen) : seen_(seen) {}
    void OnScroll(const ScrollEventData& e) override { seen_.push_back(e); }

private:
    std::vector<ScrollEventData>& seen_;
};

// Runs a real window on events put into SDL's own queue. Input takes two steps: PumpEvents turns
// SDL events into engine input, and Input::Dispatch hands that to the scene, where the spies write
// it down. Pause and resize reports come straight from PumpEvents through handlers, so tests of
// those need no dispatch.
class SdlWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The environment wins over these, so a run with a display may still use it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        std::string error;
        window = SdlWindow::Create(WindowOptions{}, error);
        // A skip in SetUp also skips the test's body, so tests can use `window` without a check;
        // TearDown still runs and must not touch it.
        if (!window) GTEST_SKIP() << "no window here: " << error;
        window->SetPauseHandler([this](bool paused) { pauses.push_back(paused); });
        window->PumpEvents();  // what the system says about a new window
        // A new window may report focus and the like; what that led to is dropped, so `pauses`
        // starts empty for the test.
        pauses.clear();
        Input::Reset();
        // A UI element over the whole window sees every event the engine dispatches; hovering
        // moves are not among them.
        Screen::width = 540;
        // Width and height match the window's default size, so a position in window pixels is the
        // same on the screen.
        Screen::height = 960;
        SceneObject* canvas = scene.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<UiRect>();
        canvas->AddComponent<UiImage>();
        canvas->AddComponent<PointerSpy>(seen);
        canvas->AddComponent<WheelSpy>(wheel);
    }
    void TearDown() override { Input::Reset(); }

    // SDL copies the event, so a local one will do. It answers 1 when queued, 0 when a filter
    // dropped it and a negative number on error.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.windowID = SDL_GetWindowID(window->native());
            e.motion.which = which;
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.windowID = SDL_GetWindowID(window->native());
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        Push(e);
    }
    // Fingers are placed in fractions of the window, not pixels: 0.5, 0.25 in 540×960 is the point
    // 270, 240.
    void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        Push(e);
    }
    void Window(SDL_WindowEventID kind) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(window->native());
        e.window.event = kind;
        Push(e);
    }
    /// One frame's worth: pump the window, dispatch what it queued.
    void Frame() {
        // The order matters: dispatching first would hand out only what an earlier pump had
        // queued.
        window->PumpEvents();
        Input::Dispatch(scene);
    }

    Scene scene;
    std::unique_ptr<SdlWindow> window;
    std::vector<bool> pauses;
    std::vector<PointerEvent> seen;
    std::vector<ScrollEventData> wheel;
};

void ExpectEvents(const std::vector<PointerEvent>& seen, const std::vector<PointerEvent>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].phase, expected[i].phase);
        EXPECT_EQ(seen[i].screen, expected[i].screen);
        EXPECT_EQ(seen[i].pointerId, expected[i].pointerId);
    }
}

TEST_F(SdlWindowTest, TypingReachesTheFocusedHandlerAndTextInputRunsOnlyWhileOneHasTheFocus) {
    std::vector<std::string> heard;
    auto* spy = scene.CreateObject("Field")->AddComponent<KeyboardSpy>(heard);
    EXPECT_FALSE(SDL_IsTextInputActive());
    Keyboard::SetFocus(spy);
    EXPECT_TRUE(SDL_IsTextInputActive());

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.windowID = SDL_GetWindowID(window->native());
    // The digit 7 and an é, which takes two bytes in UTF-8, so the test shows that text passes
    // through whole.
    SDL_strlcpy(text.text.text, "7\xc3\xa9", sizeof(text.text.text));
    Push(text);
    for (SDL_Keycode sym : {SDLK_BACKSPACE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_ESCAPE, SDLK_a}) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.windowID = SDL_GetWindowID(window->native());
        key.key.keysym.sym = sym;
        Push(key);
    }
    Frame();
    // Five keys give four entries: Return and the keypad's Enter both arrive as key 1, and the
    // letter key adds none, as typed letters come as text.
    EXPECT_EQ(heard, (std::vector<std::string>{"text:7\xc3\xa9", "key:0", "key:1", "key:1", "key:2"}));

    // The focus is not held by the fixture, so it is given back before `heard` goes away with the
    // test.
    Keyboard::SetFocus(nullptr);
    EXPECT_FALSE(SDL_IsTextInputActive());
}

TEST_F(SdlWindowTest, OpensAtTheDefaultPortraitSize) {
    EXPECT_EQ(window->renderer().ScreenSize(), (Vec2{540, 960}));
    const char* title = SDL_GetWindowTitle(window->native());
    EXPECT_STREQ(title, "Pawmporium");
    EXPECT_TRUE(SDL_GetWindowFlags(window->native()) & SDL_WINDOW_RESIZABLE);
}

TEST_F(SdlWindowTest, MouseDragBecomesOnePressWithFoldedMoves) {
    constexpr int M = SdlWindow::kMousePointer;
    Mouse(SDL_MOUSEMOTION, 5, 5);  // hovering: not dispatched
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    // Both moves fall in one frame, so only the later place, 30, 40, is dispatched.
    Mouse(SDL_MOUSEMOTION, 20, 30);
    Mouse(SDL_MOUSEMOTION, 30, 40);
    Mouse(SDL_MOUSEBUTTONDOWN, 300, 300, SDL_TOUCH_MOUSEID);  // a touch's mouse copy
    Frame();
    Mouse(SDL_MOUSEBUTTONUP, 31, 41);
    Frame();
    ExpectEvents(
        seen, {{PointerPhase::Down, {10, 20}, M}, {PointerPhase::Move, {30, 40}, M}, {PointerPhase::Up, {31, 41}, M}});
    EXPECT_FALSE(Input::GetPointerHeld());
}

TEST_F(SdlWindowTest, TheWheelTurnsAtTheMouse) {
    auto turn = [&](float y, int x, int mouseY, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.windowID = SDL_GetWindowID(window->native());
        e.wheel.which = which;
        // The whole-number field loses the fraction, 1.5 becoming 1, so the amount of 1.5 expected
        // below has to come from preciseY.
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.preciseY = y;
        e.wheel.direction = direction;
        e.wheel.mouseX = x;
        e.wheel.mouseY = mouseY;
        Push(e);
    };
    turn(1.5f, 100, 200, SDL_MOUSEWHEEL_NORMAL);
    turn(2, 10, 20, SDL_MOUSEWHEEL_FLIPPED);
    // A wheel turn that SDL made from a touch is dropped, which is why two events arrive from
    // three.
    turn(3, 10, 20, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID);
    Frame();
    ASSERT_EQ(wheel.size(), 2u);
    EXPECT_EQ(wheel[0].screen, (Vec2{100, 200}));
    EXPECT_EQ(wheel[0].amount, 1.5f);
    EXPECT_EQ(wheel[1].amount, -2.0f) << "a flipped wheel turns the other way";
    EXPECT_TRUE(seen.empty()) << "no pointer events";
}

TEST_F(SdlWindowTest, FirstFingerOwnsThePointerUntilItLifts) {
    constexpr int T = SdlWindow::kTouchPointer;
    Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // a second finger meanwhile is ignored
    Mouse(SDL_MOUSEBUTTONDOWN, 1, 1);       // and so is the mouse
    Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f);
    Finger(SDL_FINGERUP, 8, 0.2f, 0.2f);
    Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f);
    Finger(SDL_FINGERUP, 7, 0.75f, 0.5f);
    Frame();
    // Only finger 7 shows: its places are fractions of 540×960, so the release at 0.75, 0.5 lands
    // on 405, 480.
    ExpectEvents(
        seen,
        {{PointerPhase::Down, {270, 240}, T}, {PointerPhase::Move, {270, 480}, T}, {PointerPhase::Up, {405, 480}, T}});

    seen.clear();
    Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f);  // free again
    Frame();
    ExpectEvents(seen, {{PointerPhase::Down, {54, 96}, T}});
}

TEST_F(SdlWindowTest, PauseFollowsFocusAndMinimisingReportedOnChangesOnly) {
    struct Case {
        const char* name;
        std::vector<SDL_WindowEventID> events;
        std::vector<bool> pauses;
    };
    // The cases run on one window and each starts where the last ended. The third ends paused,
    // because restoring does not bring the focus back, so the fourth has only the resume to
    // report.
    const std::vector<Case> cases = {
        {"focus lost and regained", {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED}, {true, false}},
        {"minimised, then restored and focused",
         {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED,
          SDL_WINDOWEVENT_FOCUS_GAINED},
         {true, false}},
        {"restored but still without focus",
         {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_RESTORED},
         {true}},
        {"focus regained while minimised", {SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_RESTORED}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pauses.clear();
        // All events of a case wait in the queue for a single pump, yet each change is reported as
        // it is met: lost then regained gives true and false, not nothing.
        for (auto kind : c.events) Window(kind);
        window->PumpEvents();
        EXPECT_EQ(pauses, c.pauses);
    }
    EXPECT_FALSE(window->paused());
}

TEST_F(SdlWindowTest, LosingTheForegroundReleasesAHeldPress) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Mouse(SDL_MOUSEMOTION, 50, 60);
    // The press must have been dispatched before the focus goes, so that there is a held pointer
    // to release.
    Frame();
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Frame();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().phase, PointerPhase::Up);
    // A focus event has no position, so the release uses the pointer's last known one.
    EXPECT_EQ(seen.back().screen, (Vec2{50, 60}));
    EXPECT_FALSE(Input::GetPointerHeld());
}

TEST_F(SdlWindowTest, ResizesReportTheNewDrawableSize) {
    std::vector<Vec2> sizes;
    window->SetResizeHandler([&](Vec2 s) { sizes.push_back(s); });
    // 360×640 has the same 9:16 shape as 540×960, so keeping the aspect changes nothing here.
    SDL_SetWindowSize(window->native(), 360, 640);
    window->PumpEvents();
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back(), (Vec2{360, 640}));
    EXPECT_EQ(window->renderer().ScreenSize(), (Vec2{360, 640}));
}

// KeepAspect is static and needs no window, so this runs without the fixture, even where the
// window tests skip. The side that grew by the larger factor is kept and the other is computed and
// rounded: for 800×1100 the factors are 1.48 and 1.15, so the width stays and the height becomes
// 800 × 960 / 540, or 1422.
TEST(SdlWindowAspect, AResizedWindowStaysPortrait) {
    struct Case {
        Vec2 after;
        Vec2 kept;
    };
    const Case cases[] = {
        {{700, 960}, {700, 1244}},   // wider: the width was dragged, the height follows
        {{540, 1200}, {675, 1200}},  // taller: the width follows
        {{800, 1100}, {800, 1422}},  // both, the width more
        {{600, 1400}, {788, 1400}},  // both, the height more
        {{540, 960}, {540, 960}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SdlWindow::KeepAspect({540, 960}, c.after), c.kept) << c.after.x << "x" << c.after.y;
}

TEST_F(SdlWindowTest, ADraggedWindowIsPutBackToPortrait) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(window->native());
    e.window.event = SDL_WINDOWEVENT_RESIZED;
    e.window.data1 = 900;
    e.window.data2 = 960;
    Push(e);
    window->PumpEvents();
    int w = 0, h = 0;
    // The event only claimed a size; the window itself was not resized. What is read here was
    // therefore set by the pump: 900 × 960 / 540 gives 1600.
    SDL_GetWindowSize(window->native(), &w, &h);
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 1600);
}

TEST_F(SdlWindowTest, QuitRequestEndsThePump) {
    EXPECT_TRUE(window->PumpEvents());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // false tells the caller to leave its loop; quitRequested keeps the same answer for later.
    EXPECT_FALSE(window->PumpEvents());
    EXPECT_TRUE(window->quitRequested());
}

// A shown frame is gone from the back buffer; saving must say so rather than write garbage.
TEST_F(SdlWindowTest, FramesAreReadBeforeTheyAreShown) {
    SdlRenderer& r = window->renderer();
    r.Begin(Color::Hex(0x336699));
    PixelImage image;
    std::string error;
    ASSERT_TRUE(r.ReadPixels(image, error)) << error;
    EXPECT_TRUE(Near(image.At(270, 480), ToRgba(Color::Hex(0x336699))));
    r.Present();
    EXPECT_FALSE(r.SavePng("/tmp/unused.png", error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace paw::test
