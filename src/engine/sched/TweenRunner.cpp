// Advancing tweens: delay, easing, loops, completion.
#include "engine/sched/TweenRunner.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace paw {

std::shared_ptr<TweenState> TweenRunner::Add() {
    auto s = std::make_shared<TweenState>();
    s->id = nextId_++;
    s->frameMark = Time::frameCount;
    tweens_.push_back(s);
    return s;
}

void TweenRunner::Update() {
    ++depth_;
    // A tween's time starts when it is made: one made earlier in this frame (or by a completion
    // callback of this pass) first advances in the next frame, like delayed calls and Seconds.
    // The list holds every tween until the pass ends (nothing is removed while depth_ is up), so
    // each is read through a plain pointer.
    for (size_t i = 0, n = tweens_.size(); i < n; ++i) {
        TweenState* s = tweens_[i].get();
        if (s->finished || s->frameMark == Time::frameCount) continue;
        if (!s->target) {
            s->finished = true;  // its object is gone: no completion
            continue;
        }
        Advance(*s, s->unscaled ? Time::unscaledDelta : Time::delta);
    }
    --depth_;
    Compact();
}

void TweenRunner::Advance(TweenState& s, float dt) {
    s.elapsed += dt;
    if (s.elapsed + 1e-6f < s.delay) return;
    if (!s.started) {
        s.started = true;
        if (s.capture) s.capture();
    }
    float run = std::max(0.0f, s.elapsed - s.delay);
    float t = s.duration > 0.0f ? run / s.duration : static_cast<float>(s.loops < 0 ? 1 : s.loops);
    bool done = s.loops >= 0 && t + 1e-6f >= static_cast<float>(s.loops);
    float cycle = done ? static_cast<float>(s.loops) : t;
    float whole = std::floor(cycle);
    float local = cycle - whole;
    int index = static_cast<int>(whole);
    if (done) {
        local = 1.0f;
        index = s.loops - 1;
    }
    if (s.loopType == LoopType::Yoyo && index % 2 == 1) local = 1.0f - local;
    if (s.apply) s.apply(Evaluate(s.ease, local));
    if (s.onUpdate) s.onUpdate();
    if (done) {
        s.finished = true;
        if (s.onComplete) {
            auto fn = std::move(s.onComplete);
            fn();
        }
    }
}

void TweenRunner::Kill(TweenState& s, bool complete) {
    if (s.finished) return;
    if (complete && s.target) {
        if (!s.started && s.capture) s.capture();
        s.started = true;
        float end = (s.loopType == LoopType::Yoyo && s.loops > 0 && s.loops % 2 == 0) ? 0.0f : 1.0f;
        if (s.apply) s.apply(Evaluate(s.ease, end));
        s.finished = true;
        if (s.onComplete) {
            auto fn = std::move(s.onComplete);
            fn();
        }
        return;
    }
    s.finished = true;
    Compact();
}

int TweenRunner::KillTarget(const Object* target, bool complete) {
    int killed = 0;
    ++depth_;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        auto s = tweens_[i];
        if (!s->finished && s->target.Get() == target) {
            Kill(*s, complete);
            ++killed;
        }
    }
    --depth_;
    Compact();
    return killed;
}

size_t TweenRunner::Count() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](auto& s) { return !s->finished; }));
}

void TweenRunner::Compact() {
    if (depth_ > 0) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& s) { return s->finished; }), tweens_.end());
}

void TweenRunner::Clear() {
    if (depth_ == 0) return tweens_.clear();
    // Asked from a callback of a pass: the pass still reads the list, so the tweens end instead
    // (no completions) and go when it is over.
    for (auto& s : tweens_) s->finished = true;
}

}  // namespace paw
