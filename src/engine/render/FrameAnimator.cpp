// Frame-by-frame state playback.
#include "engine/render/FrameAnimator.h"

#include "engine/core/SceneObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sched/TweenTargets.h"
#include "engine/time/Time.h"

namespace paw {

namespace {
// Playback is an index into states, a frame number and the time spent in that frame. Play resets
// all three and has Apply push the first frame to the target renderer. OnFrame feeds Advance,
// which turns elapsed time into frame steps and calls Apply only when the frame number changed.
const std::string kNone;
}

// The range check covers both -1, before any Play, and an index left behind when the public states
// list was shortened.
const AnimatorState* FrameAnimator::State() const {
    return state_ >= 0 && state_ < static_cast<int>(states.size()) ? &states[static_cast<size_t>(state_)] : nullptr;
}

const std::string& FrameAnimator::CurrentState() const {
    const AnimatorState* s = State();
    return s ? s->name : kNone;
}

bool FrameAnimator::Play(const std::string& name) {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) {
            // With duplicate names the first match wins; playing the current state again restarts
            // it.
            state_ = static_cast<int>(i);
            frame_ = 0;
            time_ = 0.0f;
            Apply();
            return true;
        }
    return false;
}

void FrameAnimator::OnEnable() {
    if (!target) target = GetComponent<Renderer2D>();
    if (states.empty()) return;
    // An unknown default name makes Play return false, which falls through to the first state.
    if (defaultState.empty() || !Play(defaultState)) Play(states.front().name);
}

void FrameAnimator::OnFrame() { Advance(Time::delta); }

void FrameAnimator::Advance(float seconds) {
    const AnimatorState* s = State();
    // One frame has nothing to step to, and a rate of zero or less would break the division below.
    if (!s || s->frames.size() < 2 || s->frameRate <= 0.0f || seconds <= 0.0f) return;
    const int count = static_cast<int>(s->frames.size());
    const float step = 1.0f / s->frameRate;
    time_ += seconds;
    int frame = frame_;
    // At 8 frames a second a step is 0.125 s, so 0.3 s from frame 0 takes two steps and leaves
    // 0.05 s.
    while (time_ >= step) {
        time_ -= step;
        if (frame + 1 < count)
            ++frame;
        else if (s->loop)
            frame = 0;
        else {
            // Dropping the surplus keeps time from piling up while the last frame is held.
            time_ = 0.0f;
            break;
        }
    }
    if (frame != frame_) {
        frame_ = frame;
        Apply();
    }
}

void FrameAnimator::Apply() {
    const AnimatorState* s = State();
    Renderer2D* r = target.Get();
    if (!s || !r || s->frames.empty()) return;
    const AnimatorFrame& f = s->frames[static_cast<size_t>(frame_)];
    if (!f.sprite.empty())
        if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) sprite->sprite = f.sprite;
    if (f.size.x > 0.0f && f.size.y > 0.0f)
        if (auto* resizable = dynamic_cast<Resizable*>(r)) resizable->SetSize(f.size);
}

}  // namespace paw
