// Easing curves for tweens: progress 0..1 in, eased progress out.
#pragma once

#include <optional>
#include <string>

namespace paw {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

float Evaluate(Ease ease, float t);
/// "OutQuad" → Ease::OutQuad (case-insensitive); templates name easings this way.
std::optional<Ease> ParseEase(const std::string& name);

}  // namespace paw
