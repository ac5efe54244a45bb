// The SDL window and its event pump.
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"

namespace paw {

// Builds the window in stages inside the object itself, so each early return runs the destructor,
// which undoes just the stages that were reached.
std::unique_ptr<SdlWindow> SdlWindow::Create(const WindowOptions& options, std::string& error) {
    if (options.width <= 0 || options.height <= 0) {
        error =
            "window size " + std::to_string(options.width) + "x" + std::to_string(options.height) + " is out of range";
        return nullptr;
    }
    // Clicks already arrive as mouse events; touch made from them would press twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL video did not start: ") + SDL_GetError();
        return nullptr;
    }
    // Set only after a successful start, so that the destructor's quit is matched by an init.
    w->videoStarted_ = true;
    // Without a display there is no GPU to gain from: the software renderer draws the same
    // pixels on every run, and a GL stack probed for nothing only costs start-up time (and, with
    // the offscreen driver, backs the window surface with a GL texture).
    const char* driver = SDL_GetCurrentVideoDriver();
    bool displayless = driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
    // The hint has to be in place before the window and its surface are made.
    if (displayless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // With high DPI allowed, the drawable can have more pixels than the window has units; ToPixels
    // converts between the two.
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (options.resizable ? SDL_WINDOW_RESIZABLE : 0);
    w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                                  options.height, flags);
    if (!w->window_) {
        error = std::string("no window: ") + SDL_GetError();
        return nullptr;
    }
    w->windowId_ = SDL_GetWindowID(w->window_);
    w->size_ = {static_cast<float>(options.width), static_cast<float>(options.height)};
    if (options.height > 0) w->aspect_ = static_cast<float>(options.width) / static_cast<float>(options.height);
    // Half the requested size, so 270x480 for the default 540x960; the floor of 1 covers a
    // requested side of 1, which halves to 0.
    SDL_SetWindowMinimumSize(w->window_, std::max(1, options.width / 2), std::max(1, options.height / 2));
    w->renderer_ = SdlRenderer::ForWindow(w->window_, error, displayless);
    if (!w->renderer_) return nullptr;

    // This opener and the text hook below are shared by the whole process. Neither captures the
    // window, and the destructor takes both away.
    Platform::SetUrlOpener([](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Errorf("Cannot open {}: {}", url, SDL_GetError());
    });
    // Text input (an input method, an on-screen keyboard) runs only while a field has the focus.
    SDL_StopTextInput();
    Keyboard::SetTextInputHook([](bool on) {
        if (on)
            SDL_StartTextInput();
        else
            SDL_StopTextInput();
    });
    return w;
}

SdlWindow::~SdlWindow() {
    // A renderer exists only if Create got as far as installing the hooks, so a window that failed
    // earlier does not clear those of another one.
    if (renderer_) {
        Platform::SetUrlOpener(nullptr);
        Keyboard::SetTextInputHook(nullptr);
    }
    // The renderer draws into the window and the window needs the video subsystem, so they are
    // released in that order.
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Scales by the ratio of drawable to window size: with a 540 unit window over 1080 pixels, x 100
// becomes 200. A window without a size returns the point unchanged, which avoids dividing by zero.
Vec2 SdlWindow::ToPixels(Vec2 p) const {
    int ww = 0;
    int wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    Vec2 out = renderer_->ScreenSize();
    if (ww <= 0 || wh <= 0) return p;
    return {p.x * out.x / static_cast<float>(ww), p.y * out.y / static_cast<float>(wh)};
}

// Pointer events gather in pending_ until SDL's queue is empty, so that Send can fold moves.
// Wheel, text and keys go to Input at once, and therefore ahead of the pointer events of the same
// pump. The quit flag is not cleared, so the result stays false after a quit.
bool SdlWindow::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(event);
    for (const PointerEvent& e : pending_) Input::Queue(e);
    pending_.clear();
    return !quit_;
}

// Folds a move into the previous entry only if that is a move of the same pointer, so presses and
// releases keep their place: moves to 10 and 20, a press, then a move to 30 leave move 20, press,
// move 30. The position is also kept for the release that UpdatePaused may have to make up.
void SdlWindow::Send(PointerPhase phase, Vec2 pixels, int pointer) {
    last_ = pixels;
    if (phase == PointerPhase::Move && !pending_.empty() && pending_.back().phase == PointerPhase::Move &&
        pending_.back().pointerId == pointer) {
        pending_.back().screen = pixels;
        return;
    }
    pending_.push_back({phase, pixels, pointer});
}

void SdlWindow::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.windowID != windowId_) break;
            // The event carries window units, which is what KeepPortrait works in.
            if (e.window.event == SDL_WINDOWEVENT_RESIZED) KeepPortrait(e.window.data1, e.window.data2);
            HandleWindowEvent(e.window.event);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Both background events set the same flag; the second changes nothing, because
            // UpdatePaused reports changes only.
            background_ = true;
            UpdatePaused();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            background_ = false;
            UpdatePaused();
            break;
        case SDL_RENDER_DEVICE_RESET:
        case SDL_RENDER_TARGETS_RESET:
            renderer_->DropTextures();
            break;

        // Touches also arrive as mouse events marked SDL_TOUCH_MOUSEID; the finger events
        // carry them, so those copies are dropped.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // While a finger or the mouse holds the pointer, a further press is ignored, so the
            // engine does not see two presses at once.
            if (owner_ != Owner::None) break;
            owner_ = Owner::Mouse;
            Send(PointerPhase::Down, ToPixels({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}),
                 kMousePointer);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            // Lets through only the release of a press that was passed on. If UpdatePaused has
            // already ended the press, the real release stops here and is not sent twice.
            if (owner_ != Owner::Mouse) break;
            owner_ = Owner::None;
            Send(PointerPhase::Up, ToPixels({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}),
                 kMousePointer);
            break;
        case SDL_MOUSEMOTION:
            // Moves without a press still tell the engine where the pointer hovers.
            if (e.motion.which == SDL_TOUCH_MOUSEID || owner_ == Owner::Finger) break;
            Send(PointerPhase::Move, ToPixels({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}),
                 kMousePointer);
            break;

        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Notches, fractional on smooth wheels and touchpads; up is positive unless the
            // system reports the wheel flipped.
            float amount = e.wheel.preciseY;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) amount = -amount;
            // Purely horizontal scrolling has no vertical amount and is not passed on.
            if (amount == 0.0f) break;
            Input::QueueWheel(ToPixels({static_cast<float>(e.wheel.mouseX), static_cast<float>(e.wheel.mouseY)}),
                              amount);
            break;
        }

        // Finger positions are fractions of the window.
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Multiplying the fractions by the drawable size gives pixels directly, so ToPixels is
            // not needed: 0.5 of 1080 is 540.
            Vec2 size = renderer_->ScreenSize();
            Vec2 at{e.tfinger.x * size.x, e.tfinger.y * size.y};
            if (e.type == SDL_FINGERDOWN) {
                if (owner_ != Owner::None) break;
                owner_ = Owner::Finger;
                // Later motion and lift events count only with this id, so a second finger can
                // neither move nor end the press.
                finger_ = e.tfinger.fingerId;
                Send(PointerPhase::Down, at, kTouchPointer);
            } else if (owner_ == Owner::Finger && e.tfinger.fingerId == finger_) {
                if (e.type == SDL_FINGERUP) owner_ = Owner::None;
                Send(e.type == SDL_FINGERUP ? PointerPhase::Up : PointerPhase::Move, at, kTouchPointer);
            }
            break;
        }
        case SDL_TEXTINPUT:
            if (e.text.windowID == windowId_) Input::QueueText(e.text.text);
            break;
        case SDL_KEYDOWN:
            if (e.key.windowID != windowId_) break;
            // Key repeats are not filtered out, so holding Backspace keeps deleting. Characters
            // come through SDL_TEXTINPUT; here only editing keys matter.
            switch (e.key.keysym.sym) {
                case SDLK_BACKSPACE:
                    Input::QueueKey(Key::Backspace);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    Input::QueueKey(Key::Enter);
                    break;
                case SDLK_ESCAPE:
                    Input::QueueKey(Key::Escape);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

// Keeps the side that changed more and derives the other from the old aspect. From 540x960 to
// 640x960 the width changed more, so the height becomes 640 / 0.5625, rounded to 1138. On a tie
// the height wins, and a size that is not positive is returned as it came.
Vec2 SdlWindow::KeepAspect(Vec2 before, Vec2 after) {
    if (before.x <= 0 || before.y <= 0 || after.x <= 0 || after.y <= 0) return after;
    const float aspect = before.x / before.y;
    if (std::fabs(after.y - before.y) >= std::fabs(after.x - before.x)) return {std::round(after.y * aspect), after.y};
    return {after.x, std::round(after.x / aspect)};
}

void SdlWindow::KeepPortrait(int width, int height) {
    const Vec2 after{static_cast<float>(width), static_cast<float>(height)};
    const Vec2 before = size_.y > 0 ? size_ : after;
    // The old width is rebuilt from the height and the fixed aspect, so rounding in earlier
    // resizes does not add up and slowly change the shape.
    Vec2 kept = KeepAspect({before.y * aspect_, before.y}, after);
    size_ = kept;
    // A difference of up to one unit is left alone, since rounding alone can cause it, and
    // correcting it could set off one resize after another.
    if (std::fabs(kept.x - after.x) > 1.0f || std::fabs(kept.y - after.y) > 1.0f)
        SDL_SetWindowSize(window_, static_cast<int>(kept.x), static_cast<int>(kept.y));
}

// Cases that change a flag break out to UpdatePaused at the end; resize and close return early
// because they have no bearing on the pause.
void SdlWindow::HandleWindowEvent(uint8_t kind) {
    switch (kind) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused_ = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused_ = true;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            minimised_ = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // The handler is given the renderer's pixels, not the window units in the event.
            if (onResize_) onResize_(renderer_->ScreenSize());
            return;
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            return;
        default:
            return;
    }
    UpdatePaused();
}

// Any one of the three reasons pauses, and all must be gone to resume: a window that is restored
// but not focused stays paused.
void SdlWindow::UpdatePaused() {
    bool paused = !focused_ || minimised_ || background_;
    if (paused == paused_) return;
    paused_ = paused;
    // A press still held when the app leaves would never see its release and leave the engine
    // dragging on its return, so it ends here.
    if (paused && owner_ != Owner::None) {
        // The release goes through pending_, so Input receives it at the end of the pump, after
        // the pause handler has run. The owner is read here to pick the pointer id and must be
        // cleared afterwards.
        Send(PointerPhase::Up, last_, owner_ == Owner::Mouse ? kMousePointer : kTouchPointer);
        owner_ = Owner::None;
    }
    if (onPause_) onPause_(paused);
}

}  // namespace paw
