// UiAnimationClip: a named UI animation as steps of tweens, for UiAnimation to play. Each step
// tweens one value of the object — its Transform's local scale, the alpha of its UiCanvasGroup, or
// its UiRect's anchoredPosition — and starts when the step before it ends, or with it.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sched/Ease.h"

namespace paw {

class UiAnimation;

enum class UiAnimatedValue { Scale, Alpha, Position };

struct UiTweenStep {
    UiAnimatedValue value = UiAnimatedValue::Scale;
    /// Set at once when the step starts; without it the step starts from the value it finds.
    std::optional<Vec2> from;
    /// The end value; alpha reads x.
    Vec2 to{1.0f, 1.0f};
    float duration = 0.25f;
    Ease ease = Ease::OutQuad;
    /// Starts together with the step before it instead of after it.
    bool withPrevious = false;
};

struct UiAnimationClip {
    std::vector<UiTweenStep> steps;
    /// When set, makes the steps as the clip starts, from the object's resting values and layout
    /// (a slide needs its parent's edge); `steps` is then not read.
    std::function<std::vector<UiTweenStep>(const UiAnimation&)> build;
    /// Activates the object as the clip starts.
    bool showAtStart = false;
    /// Deactivates the object at the end and puts the values it animated back to their resting
    /// ones, so the object shows as it was when it is next activated.
    bool hideAtEnd = false;
};

}  // namespace paw
