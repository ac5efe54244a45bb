// The stock UI clips, made from the object's resting values as they start.
#include "engine/ui/UiStockClips.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiCanvasGroup.h"

namespace paw {

namespace {
// Builds six named clips that animate scale, position or alpha, handed out by Find. Clips that
// bring an object in set showAtStart and open with an explicit start value; clips that take it out
// set hideAtEnd and leave the start value empty. The pop and slide clips compute their steps in a
// build callback, because they need the resting scale or position of the object being animated,
// while the fades have fixed steps.
constexpr float kOvershoot = 1.05f;

bool HasGroup(const UiAnimation& animation) { return animation.GetComponent<UiCanvasGroup>() != nullptr; }

UiAnimationClip PopIn() {
    UiAnimationClip clip;
    clip.showAtStart = true;
    clip.build = [](const UiAnimation& a) {
        // Growing takes 60 % of the clip: 0.25 * 0.6 = 0.15 s to reach 1.05 times the resting
        // scale. The settling step gets the remaining 0.1 s, so both scale steps add up to
        // kPopInSeconds.
        const float grow = UiStockClips::kPopInSeconds * 0.6f;
        std::vector<UiTweenStep> steps{
            {UiAnimatedValue::Scale, Vec2{}, a.restScale() * kOvershoot, grow, Ease::OutQuad, false}};
        // Without a canvas group the pop is scale alone. Alpha travels in the x of a Vec2, so
        // opaque is {1, 0}.
        if (HasGroup(a)) steps.push_back({UiAnimatedValue::Alpha, Vec2{}, Vec2{1, 0}, grow, Ease::OutQuad, true});
        steps.push_back({UiAnimatedValue::Scale, std::nullopt, a.restScale(), UiStockClips::kPopInSeconds - grow,
                         Ease::InOutQuad, false});
        return steps;
    };
    return clip;
}

UiAnimationClip PopOut() {
    UiAnimationClip clip;
    clip.hideAtEnd = true;
    clip.build = [](const UiAnimation& a) {
        std::vector<UiTweenStep> steps{
            {UiAnimatedValue::Scale, std::nullopt, Vec2{}, UiStockClips::kPopOutSeconds, Ease::InBack, false}};
        if (HasGroup(a))
            steps.push_back(
                {UiAnimatedValue::Alpha, std::nullopt, Vec2{}, UiStockClips::kPopOutSeconds, Ease::InQuad, true});
        return steps;
    };
    return clip;
}

UiAnimationClip Slide(bool in) {
    UiAnimationClip clip;
    clip.showAtStart = in;
    clip.hideAtEnd = !in;
    clip.build = [in](const UiAnimation& a) {
        // Both directions share this point: with a resting y of 100 and a drop of 300 it lies at y
        // -200.
        Vec2 below = a.restPosition() - Vec2{0, a.DropBelowParent()};
        if (in)
            return std::vector<UiTweenStep>{{UiAnimatedValue::Position, below, a.restPosition(),
                                             UiStockClips::kSlideSeconds, Ease::OutCubic, false}};
        return std::vector<UiTweenStep>{
            {UiAnimatedValue::Position, std::nullopt, below, UiStockClips::kSlideSeconds, Ease::InCubic, false}};
    };
    return clip;
}

UiAnimationClip Fade(bool in) {
    UiAnimationClip clip;
    clip.showAtStart = in;
    clip.hideAtEnd = !in;
    if (in)
        clip.steps = {{UiAnimatedValue::Alpha, Vec2{}, Vec2{1, 0}, UiStockClips::kFadeSeconds, Ease::OutQuad, false}};
    else
        clip.steps = {{UiAnimatedValue::Alpha, std::nullopt, Vec2{}, UiStockClips::kFadeSeconds, Ease::InQuad, false}};
    return clip;
}
}  // namespace

// Names must match exactly, case included; others give nullopt.
std::optional<UiAnimationClip> UiStockClips::Find(const std::string& name) {
    if (name == "PopIn") return PopIn();
    if (name == "PopOut") return PopOut();
    if (name == "SlideInBottom") return Slide(true);
    if (name == "SlideOutBottom") return Slide(false);
    if (name == "FadeIn") return Fade(true);
    if (name == "FadeOut") return Fade(false);
    return std::nullopt;
}

}  // namespace paw
