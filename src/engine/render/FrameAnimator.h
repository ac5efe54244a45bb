// FrameAnimator: plays named states of picture frames on a renderer of its object — each frame may
// swap the sprite (SpriteRenderer) and resize the renderer (any resizable one), at a fixed frame
// rate, looping or holding the last frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TemplateRecords.h"
#include "engine/render/Renderer2D.h"

namespace paw {

struct AnimatorFrame {
    /// Name under sprites/; empty keeps the current picture.
    std::string sprite;
    /// World size; zero keeps the current size.
    Vec2 size{};
};

struct AnimatorState {
    std::string name;
    float frameRate = 8.0f;
    bool loop = false;
    std::vector<AnimatorFrame> frames;
};

template <>
struct RecordDescription<AnimatorFrame> {
    static auto Fields() {
        return std::make_tuple(RecordField("sprite", &AnimatorFrame::sprite),
                               RecordField("size", &AnimatorFrame::size));
    }
};

template <>
struct RecordDescription<AnimatorState> {
    static auto Fields() {
        return std::make_tuple(
            RecordField("name", &AnimatorState::name), RecordField("frameRate", &AnimatorState::frameRate),
            RecordField("loop", &AnimatorState::loop), RecordField("frames", &AnimatorState::frames));
    }
};

/// Enabling starts the default state again (a pooled object comes back as it was made).
class FrameAnimator final : public Behaviour {
public:
    std::vector<AnimatorState> states;
    /// Played when enabled; the first state when empty.
    std::string defaultState;
    /// The renderer it drives; the first renderer of its object when not wired.
    Ref<Renderer2D> target;

    /// Switches to `name` at its first frame at once (no blending). False, with nothing changed,
    /// for an unknown state.
    bool Play(const std::string& name);
    /// The state playing ("" before any).
    const std::string& CurrentState() const;
    int CurrentFrame() const { return frame_; }
    /// Advances by `seconds`; OnFrame calls it with the frame's time.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    const AnimatorState* State() const;
    void Apply();

    int state_ = -1;
    int frame_ = 0;
    float time_ = 0.0f;
};

}  // namespace paw
