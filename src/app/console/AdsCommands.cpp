// The console's view of the ads: whether a rewarded video is ready, the break on screen, and what
// the next request does.
#include <fmt/format.h>

#include <cmath>

#include "app/console/ConsoleCommands.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalRewardedAds.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;
using Outcome = game::LocalRewardedAds::Outcome;

namespace {
const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Complete:
            return "complete";
        case Outcome::Skip:
            return "skip";
        case Outcome::Fail:
            return "fail";
        case Outcome::Unavailable:
            return "unavailable";
    }
    return "complete";
}

// Compares against OutcomeName, so the spellings live in one place and case matters. A new outcome
// has to join this list as well as the switch, or its name is refused.
Outcome OutcomeNamed(const std::string& name) {
    for (Outcome o : {Outcome::Complete, Outcome::Skip, Outcome::Fail, Outcome::Unavailable})
        if (name == OutcomeName(o)) return o;
    throw ConsoleError(fmt::format("\"next\" must be complete, skip, fail or unavailable, not '{}'", name));
}
}  // namespace

void AddAdsCommands(ConsoleCommands& commands) {
    commands.Add("ads",
                 "the ads: initialized, rewardedReady, placement, breakShowing, secondsLeft, rewardPending, next, "
                 "consent, appOpenAvailable; {\"next\": complete|skip|fail|unavailable} sets what the next "
                 "rewarded request does",
                 [](ConsoleContext&, const json& req) {
                     game::AdsManager* ads = game::AdsManager::Existing();
                     if (!ads) throw ConsoleError("no ads manager is running");
                     // Null when the provider is of another type; reading the state still works
                     // then, and just the "next" argument is refused.
                     auto* local = dynamic_cast<game::LocalRewardedAds*>(ads->rewardedProvider());
                     if (HasArg(req, "next")) {
                         if (!local) throw ConsoleError("the rewarded service is not this build's own");
                         // The name is resolved before the setter runs, so an unknown one throws
                         // and leaves the outcome as it was. The reply is built afterwards and
                         // shows the new setting.
                         local->SetNextOutcome(OutcomeNamed(StringArg(req, "next")));
                     }
                     ordered_json out;
                     out["initialized"] = ads->isInitialize == 1;
                     out["rewardedReady"] = ads->IsRewardVideoAvaiable();
                     out["placement"] = ads->localName;
                     out["breakShowing"] = local && local->Showing();
                     // Rounded to tenths, so 4.26 reads as 4.3.
                     out["secondsLeft"] = local ? std::round(local->SecondsLeft() * 10.0) / 10.0 : 0.0;
                     out["rewardPending"] = ads->RewardPending();
                     // Without the local provider this is null, while consent below falls back to
                     // -1.
                     out["next"] = local ? json(OutcomeName(local->NextOutcome())) : json(nullptr);
                     out["consent"] = local ? local->Consent() : -1;
                     out["appOpenAvailable"] = ads->IsAppOpenAdAvailable();
                     return out;
                 });
}

}  // namespace paw::app
