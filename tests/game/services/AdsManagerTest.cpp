// The ads manager: a rewarded request and what each of the service's events does, one reward per
// request, the consent handed over, the app-open ad's resume rule and its age limit, and this
// build's sponsored break.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/managers/support/ManagerTestGame.h"
#include "game/services/AdsManager.h"
#include "game/services/LocalRewardedAds.h"

namespace paw::game::test {
namespace {

/// A rewarded service the test drives by hand.
class FakeRewarded final : public RewardedAdProvider {
public:
    std::string Name() const override { return "Fake"; }
    void SetConsent(bool given) override { consent = given ? 1 : 0; }
    // Keeps the manager's callbacks, so a test plays the service's part by calling them itself.
    // Until InitAds has handed them over they are empty functions, and calling one would throw.
    void Start(const std::string&, RewardedAdEvents e) override { events = std::move(e); }
    bool IsRewardedReady() const override { return ready; }
    // Only notes the placement. Nothing opens, closes or pays until the test fires the matching
    // event, which lets it choose the order and repeat or delay an event.
    void ShowRewarded(const std::string& placement) override { shown.push_back(placement); }

    RewardedAdEvents events;
    bool ready = true;
    // -1 means SetConsent was never called; after a call it is 0 or 1.
    int consent = -1;
    std::vector<std::string> shown;
};

class FakeAppOpen final : public AppOpenAdProvider {
public:
    std::string Name() const override { return "FakeOpen"; }
    // Answers inside the call, so whatever the manager does once the service is up has already
    // happened when InitAds returns.
    void Start(std::function<void()> started) override { started(); }
    void Load(const std::string&, AppOpenAdEvents e, std::function<void(bool, const std::string&)> loaded) override {
        // Stored before the load is answered, because the answer comes within this same call. A
        // later load replaces the callbacks of the earlier ad.
        events = std::move(e);
        ++loads;
        loaded(loadWorks, loadWorks ? "" : "no fill");
    }
    // The service is always willing, so when the show count does not move it is the manager's own
    // rules that held the ad back.
    bool CanShow() const override { return true; }
    void Show() override { ++shows; }
    void Destroy() override {}

    AppOpenAdEvents events;
    bool loadWorks = true;
    int loads = 0, shows = 0;
};

/// Notes every report as "kind:name:placement".
class Notes final : public AdReporter {
public:
    void Attribution(const std::string& e) override { lines.push_back("attribution:" + e); }
    void AdsEvent(const std::string& e, const std::string& p) override { lines.push_back(e + ":" + p); }
    std::vector<std::string> lines;
};

// Boots a saved game with a chosen consent answer and puts one ads manager in its scene. The
// singleton is cleared before and after each test, so no test meets the manager of another.
class AdsManagerTest : public ManagerTestGame {
protected:
    void SetUp() override {
        ManagerTestGame::SetUp();
        AdsManager::ResetSingleton();
    }
    void TearDown() override {
        ManagerTestGame::TearDown();
        AdsManager::ResetSingleton();
    }
    // The consent goes into the save before the boot, since the manager is created only in the
    // booted game. With fakes set to false no provider is handed over and the manager uses its
    // own.
    AdsManager& Start(int consent = 1, bool fakes = true) {
        NewGame();
        GameData save = RunningSave();
        save.SetConsent = consent;
        WriteSave(save);
        Boot();  // a game waiting for its consent answer has its ads started all the same
        ads = scene->CreateObject("AdsManager")->AddComponent<AdsManager>();
        // Providers and reporter go in before InitAds, which is where the providers are started
        // and given their callbacks.
        if (fakes) ads->SetProviders(rewarded, appOpen);
        ads->SetReporter(notes);
        ads->InitAds();
        return *ads;
    }
    AdsManager* ads = nullptr;
    std::shared_ptr<FakeRewarded> rewarded = std::make_shared<FakeRewarded>();
    std::shared_ptr<FakeAppOpen> appOpen = std::make_shared<FakeAppOpen>();
    std::shared_ptr<Notes> notes = std::make_shared<Notes>();
};

TEST_F(AdsManagerTest, ARewardedRequestPaysOnceOnlyWhenTheVideoRewards) {
    AdsManager& a = Start();
    int paid = 0;
    // An ad can become available before anything was requested; its load is then reported with an
    // empty placement.
    rewarded->events.available();
    EXPECT_EQ(notes->lines.back(), "ads_reward_load:") << "no placement before the first request";
    a.ShowRewardVideo(AdsManager::kBuffRevenue, "BuffBtn", [&] { ++paid; });
    ASSERT_EQ(rewarded->shown, (std::vector<std::string>{"BuffRevenue"}));
    rewarded->events.opened();
    rewarded->events.clicked();
    rewarded->events.closed();  // a video closed early pays nothing
    EXPECT_EQ(paid, 0);
    rewarded->events.rewarded();  // late: the request is over
    EXPECT_EQ(paid, 0);

    // The early close ended the first request, so a new one with its own placement and reward can
    // begin.
    a.ShowRewardVideo(AdsManager::kOfflineEarn, "DoubleBtn", [&] { ++paid; });
    rewarded->events.opened();
    rewarded->events.rewarded();
    // The repeat must neither pay again nor add a second ads_reward_complete line to the notes.
    rewarded->events.rewarded();  // repeated
    rewarded->events.closed();
    EXPECT_EQ(paid, 1);
    rewarded->events.available();
    EXPECT_EQ(notes->lines.back(), "ads_reward_load:OfflineEarn");
    // The whole record in order: two lines for the first load, three for each request that opens,
    // one for the click, one for the single reward and two for the last load, twelve in all. The
    // early close and the late reward of the first request leave no line.
    const std::vector<std::string> expected = {
        "attribution:af_rewarded_api_called",  "ads_reward_load:",
        "attribution:af_rewarded_ad_eligible", "attribution:af_rewarded_ad_displayed",
        "ads_reward_show_success:BuffRevenue", "ads_reward_click:BuffRevenue",
        "attribution:af_rewarded_ad_eligible", "attribution:af_rewarded_ad_displayed",
        "ads_reward_show_success:OfflineEarn", "ads_reward_complete:OfflineEarn",
        "attribution:af_rewarded_api_called",  "ads_reward_load:OfflineEarn",
    };
    EXPECT_EQ(notes->lines, expected);
}

TEST_F(AdsManagerTest, NoVideoReadyOrAFailedShowGivesNothing) {
    AdsManager& a = Start();
    int paid = 0;
    // Without a ready video the request never reaches the service, and it leaves nothing open that
    // would block the next one.
    rewarded->ready = false;
    a.ShowRewardVideo(AdsManager::kInstantGold, "Btn", [&] { ++paid; });
    EXPECT_TRUE(rewarded->shown.empty());
    rewarded->ready = true;
    a.ShowRewardVideo(AdsManager::kInstantGold, "Btn", [&] { ++paid; });
    // A failed show ends the request, so the reward that follows finds nothing to pay. The last
    // note stays the failure with its placement, which also shows that the late reward reported
    // nothing.
    rewarded->events.showFailed("broken");
    rewarded->events.rewarded();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(notes->lines.back(), "ads_reward_show_fail:InstantGold");
}

TEST_F(AdsManagerTest, TheConsentAnswerReachesTheService) {
    const std::pair<int, int> cases[] = {{-1, -1}, {0, 0}, {1, 1}};  // saved answer → what the service heard
    for (const auto& [saved, heard] : cases) {
        // A new fake for each round starts at -1 again. With the old one, a consent heard in an
        // earlier round could pass for the answer of this one.
        rewarded = std::make_shared<FakeRewarded>();
        Start(saved);
        EXPECT_EQ(rewarded->consent, heard) << saved;
        // Start creates another manager in the next round, so this round's must be forgotten
        // first.
        AdsManager::ResetSingleton();
    }
}

TEST_F(AdsManagerTest, AnAppOpenAdShowsFromTheSecondResumeNotAfterAVideoAndNotOnceOld) {
    AdsManager& a = Start();
    // The first ad was loaded during InitAds, without a separate request.
    ASSERT_EQ(appOpen->loads, 1);
    // The argument false means the app is coming back and true that it is leaving. Only the second
    // return shows the ad.
    a.OnAppPause(false);
    EXPECT_EQ(appOpen->shows, 0) << "the first resume after the start";
    a.OnAppPause(true);
    a.OnAppPause(false);
    EXPECT_EQ(appOpen->shows, 1);
    // Returning from a rewarded video also reaches the manager as a resume, and it must not put an
    // app-open ad straight after the video.
    a.ShowRewardVideo(AdsManager::kBuffRevenue, "Btn", [] {});
    a.OnAppPause(false);
    EXPECT_EQ(appOpen->shows, 1) << "coming back from a rewarded video";
    appOpen->events.closed();  // a closed ad loads the next at once
    EXPECT_EQ(appOpen->loads, 2);
    // One second past the lifetime, counted from the load that the close has just started, so age
    // alone is enough to rule this ad out.
    clock->Add(AdsManager::kAppOpenLifetimeSeconds + 1);
    a.OnAppPause(false);
    EXPECT_EQ(appOpen->shows, 1) << "an ad loaded over four hours ago";
    // Capturing starts before the failing load so that its message is the last line. The service's
    // error text, "no fill", is carried into the log.
    LogCapture log;
    appOpen->loadWorks = false;
    a.LoadAppOpenAd();
    EXPECT_FALSE(a.IsAppOpenAdAvailable());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_EQ(log.Lines().back(), "LOG_ADS: App open ad failed to load an ad with error : no fill");
}

TEST_F(AdsManagerTest, TheSponsoredBreakRewardsOnlyWhenItsCountdownRunsOut) {
    AdsManager& a = Start(1, false);
    // With no provider set the manager falls back to the local break. The cast gives the test its
    // countdown, its screen and its preset outcomes.
    auto* local = dynamic_cast<LocalRewardedAds*>(a.rewardedProvider());
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->Consent(), 1);
    int paid = 0;
    a.ShowRewardVideo(AdsManager::kBuffRevenue, "Btn", [&] { ++paid; });
    ASSERT_TRUE(local->Showing());
    EXPECT_FALSE(a.IsRewardVideoAvaiable()) << "one break at a time";
    // After 280 frames the countdown is still running; the next 140 take it past its end and the
    // reward is paid once.
    Frames(70 * 4);
    EXPECT_EQ(paid, 0);
    EXPECT_GT(local->SecondsLeft(), 0.0f);
    Frames(70 * 2);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(local->Showing());

    struct Case {
        LocalRewardedAds::Outcome next;
        bool showsBreak;
    };
    // None of these outcomes opens the break. Each round then runs 420 frames, as long as the
    // break that paid above, so a reward that merely came late would be seen too.
    for (const Case& c : {Case{LocalRewardedAds::Outcome::Skip, false}, Case{LocalRewardedAds::Outcome::Fail, false},
                          Case{LocalRewardedAds::Outcome::Unavailable, false}}) {
        local->SetNextOutcome(c.next);
        a.ShowRewardVideo(AdsManager::kOfflineEarn, "Btn", [&] { ++paid; });
        EXPECT_EQ(local->Showing(), c.showsBreak);
        Frames(70 * 6);
        EXPECT_EQ(paid, 1) << static_cast<int>(c.next);
    }
    // Closed by the player before the end: no reward.
    a.ShowRewardVideo(AdsManager::kOfflineEarn, "Btn", [&] { ++paid; });
    // The break is closed while its countdown still runs. The 420 frames after that show that a
    // closed break does not count on to a reward.
    Frames(70);
    local->Screen()->closeBtn->OnPointerClick({});
    Frames(70 * 6);
    EXPECT_EQ(paid, 1);
}

}  // namespace
}  // namespace paw::game::test
