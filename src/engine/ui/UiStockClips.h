// UiStockClips: the clips every UiAnimation knows (PopIn, PopOut, SlideInBottom, SlideOutBottom,
// FadeIn, FadeOut).
#pragma once

#include <optional>
#include <string>

#include "engine/ui/UiAnimationClip.h"

namespace paw {

class UiStockClips {
public:
    static constexpr float kPopInSeconds = 0.25f;
    static constexpr float kPopOutSeconds = 0.15f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kFadeSeconds = 0.2f;

    static std::optional<UiAnimationClip> Find(const std::string& name);
};

}  // namespace paw
