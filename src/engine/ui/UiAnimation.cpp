// Playing UI clips: stages of tweens in unscaled time.
#include "engine/ui/UiAnimation.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiCanvasGroup.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiStockClips.h"

namespace paw {

// Plays a clip as a series of stages, each a group of tweens running together. Play looks the clip
// up, notes the resting values and makes the steps; StartStage launches one stage, StepDone counts
// its tweens down and starts the next, and Finish restores the state and reports the end. A
// generation number, raised by Stop, ties completion calls to the play that made them. The resting
// values outlive a Stop and are forgotten only in Finish.
void UiAnimation::AddClip(const std::string& name, UiAnimationClip clip) { clips_[name] = std::move(clip); }

bool UiAnimation::HasClip(const std::string& name) const {
    return clips_.count(name) > 0 || UiStockClips::Find(name).has_value();
}

bool UiAnimation::Play(const std::string& name, std::function<void()> onDone) {
    std::optional<UiAnimationClip> clip;
    if (auto it = clips_.find(name); it != clips_.end())
        clip = it->second;
    else
        clip = UiStockClips::Find(name);
    if (!clip) {
        Log::Errorf("UiAnimation on '{}': no clip '{}'", object().name(), name);
        return false;
    }
    // Comes after the lookup, so an unknown name leaves the running clip alone.
    Stop();
    if (!clip->showAtStart && !object().activeInHierarchy()) {
        if (onDone) onDone();
        return true;
    }
    // A clip that was cut short leaves the object mid-way, say at scale 0.4. restKnown_ is then
    // still true, so the old resting scale is kept and 0.4 is not taken for it.
    if (!restKnown_) CaptureRest();
    if (clip->showAtStart) object().SetActive(true);
    clip_ = std::move(*clip);
    clipName_ = name;
    // build runs after the capture and the activation because it may read the resting values and
    // the layout through this object.
    steps_ = clip_.build ? clip_.build(*this) : clip_.steps;
    next_ = 0;
    onDone_ = std::move(onDone);
    playing_ = true;
    StartStage();
    return true;
}

void UiAnimation::Stop() {
    // Completion calls that carry the earlier number are ignored by StepDone from here on.
    ++generation_;
    for (Tween& tween : running_) tween.Kill();
    running_.clear();
    onDone_ = nullptr;
    playing_ = false;
    clipName_.clear();
}

void UiAnimation::OnDisable() {
    if (playing_) Stop();
}

// The completion callbacks hold a plain pointer to this component, so its tweens must not outlive
// it.
void UiAnimation::OnDestroy() { Stop(); }

void UiAnimation::CaptureRest() {
    restKnown_ = true;
    restScale_ = object().transform().localScale();
    if (const auto* rect = GetComponent<UiRect>()) restPosition_ = rect->anchoredPosition;
    const auto* group = GetComponent<UiCanvasGroup>();
    restAlpha_ = group ? group->alpha : 1.0f;
}

float UiAnimation::DropBelowParent() const {
    const auto* rect = GetComponent<UiRect>();
    if (!rect) return 0.0f;
    Rect now = rect->CanvasRect();
    // Takes out the current offset from rest, so the result is the same mid-slide. A top now at
    // 400 with the object 50 above its rest gives 350; with the parent's bottom at 0, the drop is
    // 350.
    float top = now.y + now.h - (rect->anchoredPosition.y - restPosition_.y);
    float parentBottom = 0.0f;
    // The nearest ancestor with a UiRect counts, not just the direct parent; with none, the bottom
    // edge is taken as 0.
    for (const SceneObject* up = object().parent(); up; up = up->parent()) {
        if (const auto* parent = up->GetComponent<UiRect>()) {
            parentBottom = parent->CanvasRect().y;
            break;
        }
    }
    return top - parentBottom;
}

UiCanvasGroup& UiAnimation::Group() {
    if (auto* group = GetComponent<UiCanvasGroup>()) return *group;
    return *object().AddComponent<UiCanvasGroup>();
}

Tween UiAnimation::Start(const UiTweenStep& step) {
    SceneObject& target = object();
    switch (step.value) {
        case UiAnimatedValue::Scale:
            if (step.from) target.transform().SetLocalScale(*step.from);
            return Tween::Scale(target, step.to, step.duration);
        case UiAnimatedValue::Alpha: {
            UiCanvasGroup& group = Group();
            if (step.from) group.alpha = step.from->x;
            Ref<UiCanvasGroup> held(&group);
            // The alpha passed as the start is read after `from` was applied, so it is either that
            // value or the one found. The Ref is checked at each update in case the group has
            // gone.
            return Tween::Float(group, group.alpha, step.to.x, step.duration, [held](float alpha) {
                if (UiCanvasGroup* g = held.Get()) g->alpha = alpha;
            });
        }
        case UiAnimatedValue::Position: {
            auto* rect = GetComponent<UiRect>();
            if (!rect) return {};
            if (step.from) rect->anchoredPosition = *step.from;
            Ref<UiRect> held(rect);
            Vec2 from = rect->anchoredPosition;
            Vec2 to = step.to;
            // The tween runs a progress from 0 to 1 and both coordinates follow from it; at 1 the
            // target is assigned directly, free of rounding.
            return Tween::Float(*rect, 0.0f, 1.0f, step.duration, [held, from, to](float p) {
                if (UiRect* r = held.Get()) r->anchoredPosition = p >= 1.0f ? to : Vec2::Lerp(from, to, p);
            });
        }
    }
    return {};
}

void UiAnimation::StartStage() {
    running_.clear();
    if (next_ >= steps_.size()) {
        Finish();
        return;
    }
    // The first step is taken without reading its withPrevious. Steps A, B with previous, and C
    // make the stages A+B and C.
    std::vector<const UiTweenStep*> stage{&steps_[next_++]};
    while (next_ < steps_.size() && steps_[next_].withPrevious) stage.push_back(&steps_[next_++]);
    const uint64_t generation = generation_;
    for (const UiTweenStep* step : stage) {
        Tween tween = Start(*step);
        if (!tween.IsActive()) continue;
        tween.SetEase(step->ease).SetUnscaled().OnComplete([this, generation] { StepDone(generation); });
        running_.push_back(tween);
    }
    pending_ = static_cast<int>(running_.size());
    // A stage in which nothing could start, such as a position step without a UiRect, is passed
    // over at once; next_ has already advanced, so this comes to an end.
    if (pending_ == 0) StartStage();
}

void UiAnimation::StepDone(uint64_t generation) {
    // The generation is tested first, so a stale call does not lower the count of the current
    // stage. With two tweens the first call leaves 1 and returns, the second starts the next
    // stage.
    if (generation != generation_ || --pending_ > 0) return;
    StartStage();
}

void UiAnimation::Finish() {
    // Cleared before the object is hidden, so that OnDisable does not treat the clip's own ending
    // as an interruption.
    playing_ = false;
    running_.clear();
    clipName_.clear();
    auto done = std::move(onDone_);
    onDone_ = nullptr;
    if (clip_.hideAtEnd) {
        object().SetActive(false);
        // Hidden now, the object takes its resting values back for the next time it shows.
        for (const UiTweenStep& step : steps_) {
            // Only values that the steps animated are put back, so Group() does not add a canvas
            // group for a clip without an alpha step.
            switch (step.value) {
                case UiAnimatedValue::Scale:
                    object().transform().SetLocalScale(restScale_);
                    break;
                case UiAnimatedValue::Alpha:
                    Group().alpha = restAlpha_;
                    break;
                case UiAnimatedValue::Position:
                    if (auto* rect = GetComponent<UiRect>()) rect->anchoredPosition = restPosition_;
                    break;
            }
        }
    }
    restKnown_ = false;
    // Runs last, on settled state, so the callback can call Play on this same object and have its
    // resting values read anew.
    if (done) done();
}

}  // namespace paw
