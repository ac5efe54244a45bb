// The analytics manager.
#include "game/services/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/core/timers/AsyncDispatcher.h"
#include "game/shop/StageController.h"
#include "game/shop/StageManager.h"

namespace paw::game {

// Passes the game's events to its sinks once a readiness check has succeeded. Init asks the sinks
// on a worker thread, and the answer returns through the dispatcher to OnDependenciesChecked,
// where Available opens the gate that SendEvent checks. The named reports all go through
// SendEvent, and WatchStages ties stage events to three of them. Sinks have to be added before
// Init to take part in the check.
AnalyticsManager::~AnalyticsManager() {
    // The worker touches only the sinks it holds and the dispatcher's queue; let it finish.
    if (check_.valid()) check_.wait();
}

void AnalyticsManager::OnCreate() { KnowInstance(); }

void AnalyticsManager::AddSink(std::shared_ptr<AnalyticsSink> sink) {
    if (sink) sinks_.push_back(std::move(sink));
}

void AnalyticsManager::Init() {
    if (started_) return;
    started_ = true;
    // The dispatched answer may run after the manager is gone; it then gets null from the Ref and
    // does nothing.
    Ref<AnalyticsManager> self(this);
    // The worker walks its own copy, so AddSink can change sinks_ meanwhile, and the shared
    // pointers keep the sinks alive until the check ends.
    std::vector<std::shared_ptr<AnalyticsSink>> sinks = sinks_;
    // The async policy forces a real thread; the default one could put the check off until
    // somebody waits. The future is kept because dropping it would block here.
    check_ = std::async(std::launch::async, [self, sinks = std::move(sinks)] {
        AnalyticsDependencyStatus status = AnalyticsDependencyStatus::Available;
        for (const auto& sink : sinks) {
            status = sink->CheckDependencies();
            // One sink that is not Available holds back the whole manager, and the sinks after it
            // are not asked. With no sinks the answer stays Available.
            if (status != AnalyticsDependencyStatus::Available) break;
        }
        AsyncDispatcher::Dispatcher([self, status] {
            if (AnalyticsManager* manager = self.Get()) manager->OnDependenciesChecked(status);
        });
    });
}

void AnalyticsManager::WaitForReadinessCheck() {
    // Waiting does not use up the future, so this can be called again and the destructor can still
    // wait.
    if (check_.valid()) check_.wait();
}

void AnalyticsManager::OnDependenciesChecked(AnalyticsDependencyStatus status) {
    dependencyStatus_ = status;
    if (status == AnalyticsDependencyStatus::Available) {
        isReady_ = true;
        return;
    }
    Log::Error(fmt::format("Could not resolve all analytics dependencies: {}", AnalyticsDependencyStatusName(status)));
}

void AnalyticsManager::SendEvent(const std::string& eventName, std::vector<AnalyticsParameter> args) {
    if (!isReady_) return;
    const AnalyticsEvent event{eventName, std::move(args)};
    // Read once, so that every sink records the same time for the event.
    const int64_t now = Clock::UnixNow();
    for (const auto& sink : sinks_) sink->Write(event, now);
}

void AnalyticsManager::LevelStart(int stageID, int currentGem) {
    // The gold of a stage that has just started is not reported: always 0.
    SendEvent("level_start", {{"level", stageID}, {"current_gold", 0}, {"current_gem", currentGem}});
}

void AnalyticsManager::LevelComplete(int stageID, float timeplayed) {
    SendEvent("level_complete", {{"level", stageID}, {"timeplayed", static_cast<double>(timeplayed)}});
}

void AnalyticsManager::ResourceEarn(const std::string& currency_name, double value, const std::string& source) {
    SendEvent("earn_virtual_currency",
              {{"virtual_currency_name", currency_name}, {"value", value}, {"source", source}});
}

void AnalyticsManager::ResourceSpend(const std::string& currency_name, double value, const std::string& source) {
    SendEvent("spend_virtual_currency",
              {{"virtual_currency_name", currency_name}, {"value", value}, {"source", source}});
}

void AnalyticsManager::EventAdsCheck(const std::string& eventName, const std::string& placement) {
    SendEvent(eventName, {{"placement", placement}});
}

void AnalyticsManager::CheckPoint(const std::string& checkPointName) { SendEvent(checkPointName, {}); }

void AnalyticsManager::WatchStages(StageManager& stages) {
    // A second round of subscriptions would report each stage event twice.
    if (watchingStages_) return;
    watchingStages_ = true;
    stages.StageCreated.Subscribe(*this, [this](StageController& stage) {
        stage.events.Opened.Subscribe(*this, [this](int stageId, int diamonds) { LevelStart(stageId, diamonds); });
        stage.events.Spent.Subscribe(*this,
                                     [this](const std::string& currency, double value, const std::string& source) {
                                         ResourceSpend(currency, value, source);
                                     });
    });
    stages.StageCompleted.Subscribe(
        *this, [this](int stageId, int playedSeconds) { LevelComplete(stageId, static_cast<float>(playedSeconds)); });
}

}  // namespace paw::game
