// FrameLoop: runs one frame of the scene in the engine's fixed order:
//   1 time advances; 2 fixed steps (OnFixedStep, then routines waiting for a fixed step);
//   3 pointer input (UI first, then the world); 4 OnFrame (OnStart first for new behaviours);
//   5 routines, delayed calls, tweens; 6 OnLateFrame; 7 rendering, then routines waiting for the
//   end of the frame; 8 deferred destroys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace paw {

class Scene;
class Renderer;

class FrameLoop {
public:
    /// Frames per second of the window, and the fixed frame of headless runs.
    static constexpr int kTargetFrameRate = 70;
    static constexpr float kHeadlessFrame = 1.0f / static_cast<float>(kTargetFrameRate);

    explicit FrameLoop(Scene& scene);

    void SetRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }

    /// Runs one frame that took `unscaledSeconds` of real (or simulated) time.
    void RunFrame(float unscaledSeconds);
    /// Runs round(seconds × 70) frames of kHeadlessFrame; returns how many.
    uint64_t RunFor(double seconds);

    /// Runs once after the next frame's rendering, before the frame is shown (screenshots).
    void AfterNextRender(std::function<void(Renderer&)> fn) { afterRender_.push_back(std::move(fn)); }

    /// Fixed steps that ran in the last frame.
    int lastFixedSteps() const { return lastFixedSteps_; }
    Scene& scene() const { return scene_; }

private:
    Scene& scene_;
    Renderer* renderer_ = nullptr;
    double accumulator_ = 0.0;
    int lastFixedSteps_ = 0;
    std::vector<std::function<void(Renderer&)>> afterRender_;
};

}  // namespace paw
