// UiAnimation: plays named clips on a UI object in unscaled time, so screens animate while the game
// is paused or sped up. Stock clips: "PopIn" (scale 0 → 1.05 → 1 over 0.25 s; the canvas group's
// alpha 0 → 1 alongside when the object has one), "PopOut" (scale → 0 over 0.15 s, then hidden),
// "SlideInBottom" / "SlideOutBottom" (anchoredPosition from / to just below the parent's bottom
// edge, 0.3 s), "FadeIn" / "FadeOut" (the alpha of a UiCanvasGroup on the object, added when
// missing, 0 → 1 and back over 0.2 s). Clips added under a name of their own take its place.
//
// The resting values (scale, position, group alpha) are read when a clip starts with none playing;
// a clip started over a running or stopped one aims at the same resting values. In clips end on
// them (a fade on alpha 1); out clips put them back once the object is hidden.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/sched/Tween.h"
#include "engine/ui/UiAnimationClip.h"

namespace paw {

class UiCanvasGroup;

class UiAnimation final : public Behaviour {
public:
    void AddClip(const std::string& name, UiAnimationClip clip);
    /// A clip of this object's or a stock one.
    bool HasClip(const std::string& name) const;

    /// Starts the clip (stopping the one playing, whose done call is dropped); `onDone` runs once
    /// it has ended. False, with a log line, for an unknown name. A clip that does not show the
    /// object, played on an object that is not active, ends at once.
    bool Play(const std::string& name, std::function<void()> onDone = nullptr);
    /// Stops the clip where it is; its done call is dropped.
    void Stop();
    bool IsPlaying() const { return playing_; }
    /// The clip playing, or empty.
    const std::string& playingClip() const { return clipName_; }

    Vec2 restScale() const { return restScale_; }
    Vec2 restPosition() const { return restPosition_; }
    float restAlpha() const { return restAlpha_; }
    /// How far below its resting place the object's top edge meets its parent's bottom edge.
    float DropBelowParent() const;
    /// The object's canvas group, added when it has none.
    UiCanvasGroup& Group();

protected:
    /// Deactivated from outside, the clip stops.
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CaptureRest();
    void StartStage();
    void StepDone(uint64_t generation);
    void Finish();
    Tween Start(const UiTweenStep& step);

    std::map<std::string, UiAnimationClip> clips_;
    UiAnimationClip clip_;
    std::string clipName_;
    std::vector<UiTweenStep> steps_;
    size_t next_ = 0;
    int pending_ = 0;
    std::vector<Tween> running_;
    std::function<void()> onDone_;
    uint64_t generation_ = 0;
    bool playing_ = false;
    bool restKnown_ = false;
    Vec2 restScale_{1.0f, 1.0f};
    Vec2 restPosition_{};
    float restAlpha_ = 1.0f;
};

}  // namespace paw
