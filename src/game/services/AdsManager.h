// AdsManager: shows the game's two kinds of advertisement — rewarded videos, which a button asks
// for to earn a bonus, and app-open ads when the player comes back — through the ad services it
// is given, and reports every step. It only shows the ad and runs the caller's reward; the caller
// grants it. One request pays at most once: a late, repeated or stale completion pays nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "game/core/SingletonMonoDontDestroy.h"
#include "game/services/AdProviders.h"

namespace paw::game {

class AdsManager final : public SingletonMonoDontDestroy<AdsManager> {
public:
    /// Rewarded placements the game asks for.
    static constexpr const char* kWoodenChest = "WoodenChest";
    static constexpr const char* kOfflineEarn = "OfflineEarn";
    static constexpr const char* kInstantGold = "InstantGold";
    static constexpr const char* kBuffRevenue = "BuffRevenue";
    /// An app-open ad is shown for at most this long after it loaded.
    static constexpr int64_t kAppOpenLifetimeSeconds = int64_t{4} * 3600;

    int isInitialize = 0;
    std::string _adOAAId;
    /// Until this Unix time the loaded app-open ad may be shown.
    int64_t _expireTime = 0;
    bool isReadyToShowOpenAppAds = false;
    /// The placement of the last rewarded video started.
    std::string localName;
    std::function<void()> rewardAdsRewardedCallback;
    std::function<void()> rewardAdsCloseCallback;
    CustomMediationRevenue customMediationRevenue;

    /// The services to use (before InitAds); without them the local ones of this build.
    void SetProviders(std::shared_ptr<RewardedAdProvider> rewarded, std::shared_ptr<AppOpenAdProvider> appOpen);
    void SetReporter(std::shared_ptr<AdReporter> reporter);
    /// The mediation service's app key (a deployment setting).
    std::string appKey;

    void InitAds();
    void ShowRewardVideo(const std::string& location, const std::string& buttonName,
                         std::function<void()> rewardedCallback, std::function<void()> closeCallback = {},
                         const std::function<void()>& loadFailCallback = {});
    bool IsRewardVideoAvaiable() const;
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    bool IsAppOpenAdAvailable() const;
    /// Writes "LOG_ADS: " and the message to the log.
    static void LOG_ADS(const std::string& message);

    /// Whether a rewarded request is on screen and has not paid yet.
    bool RewardPending() const { return showing_ && !paid_; }
    RewardedAdProvider* rewardedProvider() const { return rewarded_.get(); }

    /// The app paused or resumed: a resume may show an app-open ad.
    void OnAppPause(bool paused) override;

protected:
    void OnCreate() override;

private:
    void OnOpened();
    void OnRewarded();
    void OnClosed();
    void OnShowFailed(const std::string& error);
    void OnAppOpenLoaded(bool ok, const std::string& error);
    AdReporter& Report();

    std::shared_ptr<RewardedAdProvider> rewarded_;
    std::shared_ptr<AppOpenAdProvider> appOpen_;
    std::shared_ptr<AdReporter> reporter_;
    bool appOpenHeld_ = false;
    /// The request on screen: shown and not closed, and whether it has paid.
    bool showing_ = false;
    bool paid_ = false;
};

}  // namespace paw::game
