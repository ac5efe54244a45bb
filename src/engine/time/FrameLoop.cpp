// The frame loop.
#include "engine/time/FrameLoop.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"

namespace paw {

// Drives one scene through its frame phases. RunFrame writes the global Time values first because
// the later phases read them, and RunFor repeats it with a constant frame length. Making a loop
// resets those globals.
FrameLoop::FrameLoop(Scene& scene) : scene_(scene) { Time::Reset(); }

void FrameLoop::RunFrame(float unscaledSeconds) {
    // 1. time
    float unscaled = std::clamp(unscaledSeconds, 0.0f, Time::maximumDelta);
    Time::unscaledDelta = unscaled;
    Time::delta = unscaled * Time::timeScale;
    Time::unscaledTime += unscaled;
    Time::time += Time::delta;
    ++Time::frameCount;
    // The clock gets the clamped, unscaled time, so the time scale does not slow it.
    Clock::Current().Advance(unscaled);

    // 2. fixed steps
    accumulator_ += Time::delta;
    lastFixedSteps_ = 0;
    const float frameDelta = Time::delta;
    // A 0.05 s frame with 0.02 s steps runs two and carries 0.01 over. The second test prevents an
    // endless loop when the step is zero.
    while (accumulator_ + Time::kEpsilon >= Time::fixedDelta && Time::fixedDelta > 0.0f) {
        accumulator_ -= Time::fixedDelta;
        ++Time::fixedStepCount;
        ++lastFixedSteps_;
        Time::inFixedStep = true;
        Time::delta = Time::fixedDelta;
        scene_.RunFixedStep();
        scene_.routines().ResumeAfterFixedStep();
        Time::inFixedStep = false;
        Time::delta = frameDelta;
    }

    // 3. input
    Input::Dispatch(scene_);

    // 4. OnFrame
    scene_.RunFrame();

    // 5. routines, delayed calls, tweens
    scene_.routines().ResumeFrame();
    scene_.delayedCalls().RunDue();
    scene_.tweens().Update();

    // 6. OnLateFrame
    scene_.RunLateFrame();

    // 7. rendering, then end-of-frame routines
    if (renderer_) {
        RenderSystem::Render(scene_, *renderer_);
        // Taken out before running, so a hook that queues another leaves it for the next render
        // instead of growing the list being read.
        auto hooks = std::move(afterRender_);
        afterRender_.clear();
        for (auto& fn : hooks) fn(*renderer_);
        renderer_->Present();
    }
    scene_.routines().ResumeEndOfFrame();

    // 8. deferred destroys
    scene_.FlushDestroys();
}

uint64_t FrameLoop::RunFor(double seconds) {
    if (seconds <= 0.0) return 0;
    // Rounds to whole frames: 0.5 s gives 35, 0.005 s gives none.
    auto frames = static_cast<uint64_t>(std::llround(seconds * kTargetFrameRate));
    for (uint64_t i = 0; i < frames; ++i) RunFrame(kHeadlessFrame);
    return frames;
}

}  // namespace paw
