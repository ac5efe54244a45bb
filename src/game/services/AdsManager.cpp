// Rewarded videos and app-open ads, and what is reported about them.
#include "game/services/AdsManager.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/core/GameManager.h"
#include "game/services/LocalAppOpenAds.h"
#include "game/services/LocalRewardedAds.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

namespace {
// Mediates between the game, two ad providers and a reporter. InitAds must run before a video can
// be shown: it fills in local providers, connects their events to the handlers here and starts
// them. A rewarded request is tracked by showing_ and paid_ from ShowRewardVideo to the close or
// show failure, while the app-open ad cycles through load, hold, show on resume and reload.
// Reports go to a do-nothing reporter when none is set.
AdReporter& Silent() {
    static AdReporter none;
    return none;
}
}  // namespace

void AdsManager::OnCreate() { KnowInstance(); }

void AdsManager::LOG_ADS(const std::string& message) { Log::Info("LOG_ADS: " + message); }

AdReporter& AdsManager::Report() { return reporter_ ? *reporter_ : Silent(); }

// Call this before InitAds, which attaches the event handlers to the providers held at that time
// and does its work only once; a provider set later would get none.
void AdsManager::SetProviders(std::shared_ptr<RewardedAdProvider> rewarded,
                              std::shared_ptr<AppOpenAdProvider> appOpen) {
    rewarded_ = std::move(rewarded);
    appOpen_ = std::move(appOpen);
}

void AdsManager::SetReporter(std::shared_ptr<AdReporter> reporter) { reporter_ = std::move(reporter); }

void AdsManager::InitAds() {
    if (isInitialize) return;
    if (!rewarded_) rewarded_ = std::make_shared<LocalRewardedAds>(object());
    if (!appOpen_) appOpen_ = std::make_shared<LocalAppOpenAds>();
    // The player's answer to the consent screen: agreed is given, declined is refused (a declined
    // answer must reach the service too); no answer yet passes nothing.
    if (const GameManager* gm = GameManager::Existing()) {
        const int consent = gm->GameDataTree().SetConsent;
        if (consent >= 0) rewarded_->SetConsent(consent == 1);
    }
    // The callbacks that use the manager hold this reference and test it first, so an event
    // arriving after the manager is gone does nothing rather than touch a dead object.
    Ref<AdsManager> self(this);
    RewardedAdEvents events;
    events.opened = [self] {
        if (self) self->OnOpened();
    };
    events.closed = [self] {
        if (self) self->OnClosed();
    };
    events.available = [self] {
        if (!self) return;
        self->Report().Attribution("af_rewarded_api_called");
        self->Report().AdsEvent("ads_reward_load", self->localName);
    };
    events.unavailable = [] { LOG_ADS("no rewarded video available"); };
    events.rewarded = [self] {
        if (self) self->OnRewarded();
    };
    events.clicked = [self] {
        if (self) self->Report().AdsEvent("ads_reward_click", self->localName);
    };
    events.showFailed = [self](const std::string& error) {
        if (self) self->OnShowFailed(error);
    };
    events.impression = [self](const AdImpression& impression) {
        if (self) self->Report().Impression(self->rewarded_->Name(), impression);
    };
    rewarded_->Start(appKey, std::move(events));
    // The ad-quality record sent whenever a video opens.
    customMediationRevenue = {rewarded_->Name(), "RewardedVideo", 1.2};
    appOpen_->Start([self] {
        if (self) self->LoadAppOpenAd();
    });
    isInitialize = 1;
}

bool AdsManager::IsRewardVideoAvaiable() const {
    return isInitialize == 1 && rewarded_ && rewarded_->IsRewardedReady();
}

void AdsManager::ShowRewardVideo(const std::string& location, const std::string& /*buttonName*/,
                                 std::function<void()> rewardedCallback, std::function<void()> closeCallback,
                                 const std::function<void()>& /*loadFailCallback*/) {
    Report().Attribution("af_rewarded_ad_eligible");
    rewardAdsRewardedCallback = std::move(rewardedCallback);
    rewardAdsCloseCallback = std::move(closeCallback);
    const StageController* stage = StageManager::Current();
    // The request is logged before readiness is known, so one that finds no video counts too;
    // without a current stage the id is 0.
    Report().AdsLog(stage ? stage->StageId() : 0, "Reward", location);
    if (rewarded_) rewarded_->OnRequest();
    if (!IsRewardVideoAvaiable()) {
        LOG_ADS("no rewarded video ready for " + location);
        return;
    }
    localName = location;
    isReadyToShowOpenAppAds = false;  // coming back from the video shows no app-open ad
    // The request is armed before ShowRewarded, because a provider may deliver its events from
    // inside that call and OnRewarded pays only while showing_ is true and paid_ is false.
    showing_ = true;
    paid_ = false;
    rewarded_->ShowRewarded(location);
}

void AdsManager::OnOpened() {
    Report().Attribution("af_rewarded_ad_displayed");
    Report().AdsEvent("ads_reward_show_success", localName);
    Report().AdQualityRevenue(customMediationRevenue);
}

void AdsManager::OnRewarded() {
    // Of two completions for one video, the first finds paid_ false and pays, and the second finds
    // it true and stops here. One arriving after the close finds showing_ false and pays nothing
    // either.
    if (!showing_ || paid_) {
        LOG_ADS("a reward came with no request waiting for it; nothing is paid");
        return;
    }
    paid_ = true;
    Report().AdsEvent("ads_reward_complete", localName);
    // The callback is moved out and the member cleared before it runs, so a reward that starts
    // another request can store a new callback without destroying the one executing.
    std::function<void()> reward = std::move(rewardAdsRewardedCallback);
    rewardAdsRewardedCallback = nullptr;
    if (reward) reward();
}

void AdsManager::OnClosed() {
    LOG_ADS("rewarded video closed (" + localName + ")");
    showing_ = false;
}

void AdsManager::OnShowFailed(const std::string& error) {
    LOG_ADS("rewarded video failed to show: " + error);
    Report().AdsEvent("ads_reward_show_fail", localName);
    showing_ = false;
}

// --- app-open ads ---------------------------------------------------------------------------------

void AdsManager::LoadAppOpenAd() {
    if (!appOpen_) return;
    // An ad still held is destroyed before the next load, and the flag then stays false until
    // OnAppOpenLoaded reports success, so a resume during loading shows nothing.
    if (appOpenHeld_) appOpen_->Destroy();
    appOpenHeld_ = false;
    Ref<AdsManager> self(this);
    AppOpenAdEvents events;
    // A shown ad is spent: closing it, or failing to open it, loads a replacement with a fresh set
    // of handlers.
    events.closed = [self] {
        if (self) self->LoadAppOpenAd();
    };
    events.failedToOpen = [self] {
        if (self) self->LoadAppOpenAd();
    };
    events.paid = [self](double value) {
        if (self) self->Report().AppOpenPaid(self->appOpen_->Name(), value);
    };
    events.impression = [] { LOG_ADS("app open ad impression recorded"); };
    events.clicked = [] { LOG_ADS("app open ad clicked"); };
    events.opened = [] { LOG_ADS("app open ad opened"); };
    appOpen_->Load(_adOAAId, std::move(events), [self](bool ok, const std::string& error) {
        if (self) self->OnAppOpenLoaded(ok, error);
    });
}

void AdsManager::OnAppOpenLoaded(bool ok, const std::string& error) {
    if (!ok) {
        LOG_ADS("App open ad failed to load an ad with error : " + error);
        return;
    }
    appOpenHeld_ = true;
    // The lifetime is 4 * 3600 = 14400 seconds: an ad loaded at 1000 can be shown through 15399
    // and is refused at 15400.
    _expireTime = Clock::UnixNow() + kAppOpenLifetimeSeconds;
}

bool AdsManager::IsAppOpenAdAvailable() const {
    return appOpen_ && appOpenHeld_ && appOpen_->CanShow() && Clock::UnixNow() < _expireTime;
}

void AdsManager::ShowAppOpenAd() {
    if (IsAppOpenAdAvailable()) appOpen_->Show();
}

void AdsManager::OnAppPause(bool paused) {
    if (paused) return;
    // The first resume after the start, and the one after a rewarded video, show nothing.
    if (!isReadyToShowOpenAppAds) {
        // A skipped resume rearms the flag: after the start, the first resume only sets it, and
        // the second may show an ad.
        isReadyToShowOpenAppAds = true;
        return;
    }
    if (IsAppOpenAdAvailable()) ShowAppOpenAd();
}

}  // namespace paw::game
