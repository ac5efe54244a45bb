// Tween: animates a value of a scene object (position, scale, rotation, size, alpha) or any
// float over time, with an easing, loops and a completion callback. A tween belongs to the object
// it animates (or to an owner) and dies with it.
//
//   Tween::Move(coin, target, 0.4f).SetEase(Ease::OutQuad).OnComplete([&] { Collect(); });
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/sched/Ease.h"

namespace paw {

class SceneObject;
class TweenRunner;

enum class LoopType { Restart, Yoyo };

struct TweenState {
    uint64_t id = 0;
    Ref<Object> target;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    float elapsed = 0.0f;
    uint64_t frameMark = 0;  // frame in which the tween was made
    bool started = false;
    bool finished = false;
    std::function<void()> capture;     // reads the start value when the tween starts
    std::function<void(float)> apply;  // eased progress → value
    std::function<void()> onComplete;
    std::function<void()> onUpdate;
};

class Tween {
public:
    Tween() = default;

    // --- scene object tweens (world or local position, scale, rotation) ---
    static Tween Move(SceneObject& object, Vec2 to, float duration);
    static Tween MoveLocal(SceneObject& object, Vec2 to, float duration);
    static Tween Scale(SceneObject& object, Vec2 to, float duration);
    static Tween Scale(SceneObject& object, float to, float duration) { return Scale(object, Vec2{to, to}, duration); }
    static Tween Rotate(SceneObject& object, float toDegrees, float duration);
    /// Sizes of every Resizable component of the object (sprites, shapes, UI rects).
    static Tween Size(SceneObject& object, Vec2 to, float duration);
    /// Alpha of every Fadable component of the object and of its children.
    static Tween Fade(SceneObject& object, float toAlpha, float duration);

    // --- owned tweens of anything ---
    static Tween Float(Object& owner, float from, float to, float duration, std::function<void(float)> setter);
    /// Calls `fn` after `seconds` of scaled time, unless the owner is gone by then.
    static Tween Delay(Object& owner, float seconds, std::function<void()> fn);

    /// Kills every tween of this target (with complete: jumps to the end and calls completion).
    static int KillAll(Object& target, bool complete = false);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUnscaled(bool unscaled = true);
    Tween& OnComplete(std::function<void()> fn);
    Tween& OnUpdate(std::function<void()> fn);

    void Kill(bool complete = false);
    bool IsActive() const;
    uint64_t id() const;

private:
    friend class TweenRunner;
    explicit Tween(std::weak_ptr<TweenState> state, TweenRunner* runner) : state_(std::move(state)), runner_(runner) {}
    static Tween Make(Object& target, float duration, std::function<void()> capture, std::function<void(float)> apply);

    std::weak_ptr<TweenState> state_;
    TweenRunner* runner_ = nullptr;
};

}  // namespace paw
