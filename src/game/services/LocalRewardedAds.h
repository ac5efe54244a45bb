// LocalRewardedAds: the rewarded-video service of a build without an ad network. A video is a
// sponsored break (SponsoredBreakUI): the reward comes when its countdown runs out, none when it is
// closed first. What the next request does may be set beforehand (the console's `ads`).
#pragma once

#include "engine/core/Ref.h"
#include "game/services/AdProviders.h"
#include "game/ui/SponsoredBreakUI.h"

namespace paw {
class SceneObject;
}

namespace paw::game {

class LocalRewardedAds final : public RewardedAdProvider {
public:
    /// What the next request does: the break runs to its end, closes at once, fails to show, or
    /// finds no video ready.
    enum class Outcome { Complete, Skip, Fail, Unavailable };

    /// The break's screen is made under `holder`.
    explicit LocalRewardedAds(SceneObject& holder);

    std::string Name() const override { return "LocalSponsoredBreak"; }
    void SetConsent(bool given) override { consent_ = given ? 1 : 0; }
    void Start(const std::string& appKey, RewardedAdEvents events) override;
    /// A request takes the outcome set for it.
    void OnRequest() override {
        current_ = next_;
        next_ = Outcome::Complete;
    }
    bool IsRewardedReady() const override { return started_ && current_ != Outcome::Unavailable && !Showing(); }
    void ShowRewarded(const std::string& placement) override;

    /// The next request's outcome (once; then Complete again).
    void SetNextOutcome(Outcome outcome) { next_ = outcome; }
    Outcome NextOutcome() const { return next_; }
    /// -1 no answer, 0 refused, 1 given.
    int Consent() const { return consent_; }
    bool Showing() const;
    float SecondsLeft() const;
    SponsoredBreakUI* Screen() const { return screen_.Get(); }

private:
    Ref<SponsoredBreakUI> screen_;
    RewardedAdEvents events_;
    Outcome next_ = Outcome::Complete;
    Outcome current_ = Outcome::Complete;
    bool started_ = false;
    int consent_ = -1;
};

}  // namespace paw::game
