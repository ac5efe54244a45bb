// Input: pointer events queued by the platform (or the console) and dispatched once per frame,
// UI first, then the world; plus the per-frame pointer state that game code polls.
#pragma once

#include <functional>
#include <vector>

#include "engine/input/Pointer.h"

namespace paw {

class Scene;

class Input {
public:
    /// Returns true when the UI took the event (then the world does not see it).
    using UiHandler = std::function<bool(const PointerEvent&)>;

    static void Queue(const PointerEvent& event);
    /// A press and release at one screen point, both dispatched in the next frame.
    static void QueueTap(Vec2 screen);
    static void SetUiHandler(UiHandler handler);

    /// Phase 3 of the frame: dispatches the queued events.
    static void Dispatch(Scene& scene);

    // Per-frame state, as of the last dispatch.
    static bool GetPointerDown() { return down_; }
    static bool GetPointerUp() { return up_; }
    static bool GetPointerHeld() { return held_; }
    static Vec2 PointerPosition() { return position_; }
    /// Whether the last press of this frame went to the UI.
    static bool PointerOverUi() { return overUi_; }

    /// Forgets queued events, presses and the UI handler.
    static void Reset();

private:
    static void DispatchWorld(Scene& scene, const PointerEvent& event);

    static inline std::vector<PointerEvent> queue_;
    static inline UiHandler uiHandler_;
    static inline bool down_ = false;
    static inline bool up_ = false;
    static inline bool held_ = false;
    static inline bool overUi_ = false;
    static inline Vec2 position_{};
    static inline Vec2 lastDrag_{};
};

}  // namespace paw
