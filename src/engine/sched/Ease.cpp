// Easing curves.
#include "engine/sched/Ease.h"

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace paw {

namespace {
// Maps progress to an eased value and turns curve names into Ease values. Evaluate clamps progress
// to 0..1 and picks the formula, handing the bounce to OutBounce, whose four parabolas share one
// steepness and meet at height 1. ParseEase searches a name table through EqualsIgnoringCase. The
// Back and elastic curves leave the 0..1 range on their way, so callers must accept such results.
float OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        // Moves the parabola's lowest point to 1.5/2.75, where the result is 0.75; at both ends of
        // the piece it is 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// ASCII only: the names are ours, and a locale must not change what a template means.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    const float back = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // Two mirrored halves that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;
        case Ease::InBack:
            // Dips below zero before rising: t = 0.5 gives about -0.088.
            return (back + 1.0f) * t * t * t - back * t * t;
        case Ease::OutBack: {
            // u runs from -1 to 0, which mirrors InBack, so the curve rises above 1 before it
            // settles: t = 0.5 gives about 1.088.
            float u = t - 1.0f;
            return 1.0f + (back + 1.0f) * u * u * u + back * u * u;
        }
        case Ease::InOutBack: {
            float c = back * 1.525f;
            return t < 0.5f ? (std::pow(2.0f * t, 2.0f) * ((c + 1.0f) * 2.0f * t - c)) / 2.0f
                            : (std::pow(2.0f * t - 2.0f, 2.0f) * ((c + 1.0f) * (t * 2.0f - 2.0f) + c) + 2.0f) / 2.0f;
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutElastic: {
            // The ends are returned exactly; at t = 1 the formula would give about 1.0005.
            if (t == 0.0f || t == 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
        }
    }
    // Reached only by a value that is no enumerator, which then eases linearly.
    return t;
}

// Unknown and empty names give nullopt. A new easing needs an entry here, a larger array size and
// a case in Evaluate.
std::optional<Ease> ParseEase(const std::string& name) {
    static const std::array<std::pair<const char*, Ease>, 15> kNames{{
        {"Linear", Ease::Linear},
        {"InQuad", Ease::InQuad},
        {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},
        {"InSine", Ease::InSine},
        {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},
        {"InCubic", Ease::InCubic},
        {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic},
        {"InBack", Ease::InBack},
        {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},
        {"OutBounce", Ease::OutBounce},
        {"OutElastic", Ease::OutElastic},
    }};
    for (auto& [text, ease] : kNames)
        if (EqualsIgnoringCase(text, name)) return ease;
    return std::nullopt;
}

}  // namespace paw
