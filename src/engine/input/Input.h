// Input: pointer and wheel events queued by the platform (or the console) and dispatched once per
// frame, UI first (the topmost raycast target of the canvases), then the world; plus the
// per-frame pointer and wheel state that game code polls.
#pragma once

#include <string>
#include <vector>

#include "engine/input/InputObserver.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointer.h"
#include "engine/input/ScrollHandler.h"

namespace paw {

class Scene;
class SceneObject;

class Input {
public:
    static void Queue(const PointerEvent& event);
    /// A press and release at one screen point, both dispatched in the next frame.
    static void QueueTap(Vec2 screen);
    /// A turn of the wheel by `amount` notches (positive: up, away from the user) with the
    /// pointer at `screen`: over the UI it goes to the scroll handler there, else to the world.
    static void QueueWheel(Vec2 screen, float amount);
    /// Typed text (UTF-8) and editing keys for the focused input field (see Keyboard).
    static void QueueText(std::string utf8);
    static void QueueKey(Key key);
    /// Hears every event queued from now on (null: none does); not forgotten by Reset.
    static void SetObserver(InputObserver* observer) { observer_ = observer; }

    /// Phase 3 of the frame: dispatches the queued events, the pointer's first, then the keyboard's.
    static void Dispatch(Scene& scene);

    // Per-frame state, as of the last dispatch.
    static bool GetPointerDown() { return down_; }
    static bool GetPointerUp() { return up_; }
    static bool GetPointerHeld() { return held_; }
    static Vec2 PointerPosition() { return position_; }
    /// Whether the latest press went to the UI: true from its press through its drag and its
    /// release (the world saw none of them), until the next press.
    static bool PointerOverUi() { return overUi_; }
    /// Wheel notches of this frame the UI did not take (positive: up).
    static float WheelDelta() { return wheelDelta_; }

    /// Forgets queued events and presses.
    static void Reset();

private:
    static void DispatchPointers(Scene& scene);
    static void DispatchWheel(Scene& scene);
    /// `pressHit`: for a press, the UI raycast's answer where it landed, already worked out.
    static void DispatchUi(Scene& scene, const PointerEvent& event, SceneObject* pressHit);
    static void DispatchWorld(Scene& scene, const PointerEvent& event, SceneObject* pressHit);
    static PointerEventData DataFor(Scene& scene, const PointerEvent& event);

    static inline InputObserver* observer_ = nullptr;
    static inline std::vector<PointerEvent> queue_;
    static inline std::vector<ScrollEventData> wheelQueue_;
    static inline float wheelDelta_ = 0.0f;
    static inline bool down_ = false;
    static inline bool up_ = false;
    static inline bool held_ = false;
    static inline bool overUi_ = false;
    static inline Vec2 position_{};
    static inline Vec2 lastDrag_{};
};

}  // namespace paw
