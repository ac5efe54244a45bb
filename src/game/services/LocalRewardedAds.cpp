// The sponsored break as a rewarded-video service.
#include "game/services/LocalRewardedAds.h"

#include "engine/core/SceneObject.h"
#include "game/ui/SponsoredBreakUI.h"

namespace paw::game {

// Plays a sponsored break as the rewarded video and reports its course through the callbacks given
// to Start. OnRequest moves a preset outcome into current_, IsRewardedReady looks at it and
// ShowRewarded uses it up, so a preset takes effect only when a request comes before the show.
LocalRewardedAds::LocalRewardedAds(SceneObject& holder) {
    screen_ = Ref<SponsoredBreakUI>(holder.CreateChild("SponsoredBreak")->AddComponent<SponsoredBreakUI>());
}

void LocalRewardedAds::Start(const std::string& /*appKey*/, RewardedAdEvents events) {
    events_ = std::move(events);
    started_ = true;
    if (events_.available) events_.available();
}

bool LocalRewardedAds::Showing() const {
    const SponsoredBreakUI* screen = screen_.Get();
    return screen && screen->IsShowing();
}

float LocalRewardedAds::SecondsLeft() const {
    const SponsoredBreakUI* screen = screen_.Get();
    return screen ? screen->SecondsLeft() : 0.0f;
}

void LocalRewardedAds::ShowRewarded(const std::string& /*placement*/) {
    const Outcome outcome = current_;
    current_ = Outcome::Complete;
    SponsoredBreakUI* screen = screen_.Get();
    if (outcome == Outcome::Fail || !screen) {
        if (events_.showFailed) events_.showFailed(screen ? "the break was told to fail" : "no screen for the break");
        return;
    }
    // The break's callback holds its own copy of the events, so it does not depend on this object
    // still existing when the break ends.
    RewardedAdEvents events = events_;
    screen->Begin([events](bool earned) {
        if (earned && events.rewarded) events.rewarded();
        if (events.closed) events.closed();
        if (events.available) events.available();  // the next break is ready at once
    });
    // Comes before CloseEarly, so that a skipped break is reported as opened before it closes.
    if (events.opened) events.opened();
    if (outcome == Outcome::Skip) screen->CloseEarly();
}

}  // namespace paw::game
