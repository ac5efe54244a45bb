// Time: the frame loop's clocks as the game reads them (scaled and unscaled delta, fixed step,
// time scale, frame count).
#pragma once

#include <cstdint>

namespace paw {

struct Time {
    /// Seconds of this frame × timeScale.
    static inline float delta = 0.0f;
    static inline float unscaledDelta = 0.0f;
    /// Seconds per fixed step; inside OnFixedStep, `delta` reads this too.
    static inline float fixedDelta = 0.02f;
    static inline float timeScale = 1.0f;
    /// Longest frame the loop accepts; a longer one (a debugger pause) is cut to it.
    static inline float maximumDelta = 1.0f / 3.0f;
    /// Scaled and unscaled seconds since the loop started.
    static inline double time = 0.0;
    static inline double unscaledTime = 0.0;
    /// Frames begun since the loop started (the first frame is 1).
    static inline uint64_t frameCount = 0;
    /// Fixed steps run since the loop started.
    static inline uint64_t fixedStepCount = 0;
    /// True while the fixed-step phase runs.
    static inline bool inFixedStep = false;

    /// Back to the state of a loop that has not run yet (the frame loop calls this when made).
    static void Reset() {
        delta = unscaledDelta = 0.0f;
        fixedDelta = 0.02f;
        timeScale = 1.0f;
        maximumDelta = 1.0f / 3.0f;
        time = unscaledTime = 0.0;
        frameCount = fixedStepCount = 0;
        inFixedStep = false;
    }

    /// Slack for comparing accumulated float times: 70 frames of 1/70 s add up to a hair under 1.
    static constexpr double kEpsilon = 1e-5;
};

}  // namespace paw
