// SdlWindow: the desktop window, its renderer, and the events that become pointer input,
// pause/resume, resizes and quit requests, and the keys and text that go to a focused input field.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Pointer.h"
#include "platform/sdl/SdlRenderer.h"

union SDL_Event;
struct SDL_Window;

namespace paw {

struct WindowOptions {
    std::string title = "Pawmporium";
    int width = 540;
    int height = 960;
    bool resizable = true;
};

class SdlWindow {
public:
    /// True when the app lost the foreground (focus lost, minimised, hidden, sent to the
    /// background), false when it is back. Reported on changes only.
    using PauseHandler = std::function<void(bool paused)>;
    /// The new drawable size in pixels.
    using ResizeHandler = std::function<void(Vec2 pixels)>;

    /// Starts SDL's video subsystem, opens the window and its renderer, and installs the URL
    /// opener. Null with `error` set when any of it fails.
    static std::unique_ptr<SdlWindow> Create(const WindowOptions& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& renderer() { return *renderer_; }
    SDL_Window* native() const { return window_; }

    /// Handles every pending event; pointer events go to Input::Queue, typed text and editing keys
    /// to Input::QueueText / QueueKey. False once a quit was requested.
    bool PumpEvents();
    bool quitRequested() const { return quit_; }
    bool paused() const { return paused_; }

    void SetPauseHandler(PauseHandler handler) { onPause_ = std::move(handler); }
    void SetResizeHandler(ResizeHandler handler) { onResize_ = std::move(handler); }

    /// A point in window coordinates (what mouse events carry) in renderer pixels; the two
    /// differ on high-DPI displays.
    Vec2 ToPixels(Vec2 windowPoint) const;

    /// The size a window resized from `before` to `after` is given so that it stays portrait at
    /// `before`'s aspect: the side the user dragged more is kept.
    static Vec2 KeepAspect(Vec2 before, Vec2 after);

    /// Mouse presses are pointer 0, touches pointer 1.
    static constexpr int kMousePointer = 0;
    static constexpr int kTouchPointer = 1;

private:
    SdlWindow() = default;
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(uint8_t kind);
    void KeepPortrait(int width, int height);
    void UpdatePaused();
    void Send(PointerPhase phase, Vec2 pixels, int pointer);

    SDL_Window* window_ = nullptr;
    uint32_t windowId_ = 0;
    /// The window's size in window units, as last set or kept.
    Vec2 size_{};
    /// Width over height the window keeps.
    float aspect_ = 9.0f / 16.0f;
    std::unique_ptr<SdlRenderer> renderer_;
    bool videoStarted_ = false;

    bool quit_ = false;
    bool focused_ = true;
    bool minimised_ = false;
    bool background_ = false;
    bool paused_ = false;
    PauseHandler onPause_;
    ResizeHandler onResize_;

    // The engine follows one press at a time, so the first finger (or the mouse) down owns the
    // pointer until it lifts and every other one is ignored meanwhile.
    enum class Owner { None, Mouse, Finger };
    Owner owner_ = Owner::None;
    int64_t finger_ = 0;
    Vec2 last_{};
    // Events of one pump, with runs of moves folded into their last one: drags add up deltas
    // from positions, so nothing is lost, and a fast mouse does not flood the frame.
    std::vector<PointerEvent> pending_;
};

}  // namespace paw
