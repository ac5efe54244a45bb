// The ad services the ads manager speaks to: a rewarded-video mediation service, an app-open ad
// service, and where the manager reports what happened (attribution, analytics, ad quality, the
// publisher's log). This build has no ad network: its local providers stand in (LocalRewardedAds,
// LocalAppOpenAds); tests bring fakes.
#pragma once

#include <functional>
#include <string>

namespace paw::game {

/// What the mediation service says about one paid impression.
struct AdImpression {
    std::string adNetwork;
    std::string instanceName;
    std::string adUnit;
    std::string placement;
    std::string country;
    std::string auctionId;
    double revenue = 0.0;
};

/// The revenue record sent to the ad-quality service whenever a rewarded video opens.
struct CustomMediationRevenue {
    std::string mediationNetwork;
    std::string adType;
    double revenue = 0.0;
};

/// The events a rewarded-video service delivers (on the main thread).
struct RewardedAdEvents {
    std::function<void()> opened, closed, available, unavailable, rewarded, clicked;
    std::function<void(const std::string& error)> showFailed;
    std::function<void(const AdImpression&)> impression;
};

class RewardedAdProvider {
public:
    virtual ~RewardedAdProvider() = default;
    /// The service's name, reported as the ad platform of its impressions.
    virtual std::string Name() const = 0;
    virtual void SetConsent(bool given) = 0;
    virtual void Start(const std::string& appKey, RewardedAdEvents events) = 0;
    /// A button asked for a video (before readiness is asked).
    virtual void OnRequest() {}
    virtual bool IsRewardedReady() const = 0;
    virtual void ShowRewarded(const std::string& placement) = 0;
};

/// The events of a loaded app-open ad.
struct AppOpenAdEvents {
    std::function<void()> closed, failedToOpen, impression, clicked, opened;
    std::function<void(double value)> paid;
};

class AppOpenAdProvider {
public:
    virtual ~AppOpenAdProvider() = default;
    virtual std::string Name() const = 0;
    virtual void Start(std::function<void()> started) = 0;
    /// Asks for an ad; `loaded` says whether one came, and the error when not.
    virtual void Load(const std::string& adUnitId, AppOpenAdEvents events,
                      std::function<void(bool ok, const std::string& error)> loaded) = 0;
    virtual bool CanShow() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

/// Where the ads manager reports; every call does nothing by default.
class AdReporter {
public:
    virtual ~AdReporter() = default;
    /// An attribution event with no values ("af_rewarded_ad_eligible", …).
    virtual void Attribution(const std::string& /*event*/) {}
    /// An analytics event with its placement ("ads_reward_load", …).
    virtual void AdsEvent(const std::string& /*event*/, const std::string& /*placement*/) {}
    /// A paid impression: the attribution revenue event and the analytics "ad_impression".
    virtual void Impression(const std::string& /*platform*/, const AdImpression& /*impression*/) {}
    /// A paid app-open impression.
    virtual void AppOpenPaid(const std::string& /*platform*/, double /*value*/) {}
    virtual void AdQualityRevenue(const CustomMediationRevenue& /*record*/) {}
    /// The publisher's ads log of a rewarded request.
    virtual void AdsLog(int /*stageId*/, const std::string& /*adType*/, const std::string& /*placement*/) {}
};

}  // namespace paw::game
