// AnalyticsManager: the game's analytics. It starts the service once at boot, knows whether the
// service is ready, and offers one operation per kind of event, which the rest of the game calls.
// Events go to the sinks it was given (a JSON-lines file in the data folder, memory in tests and
// the console). Before the readiness check has answered, events are dropped, never queued.
#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "game/core/SingletonMonoDontDestroy.h"
#include "game/services/AnalyticsEvent.h"
#include "game/services/AnalyticsSink.h"

namespace paw::game {

class StageManager;

class AnalyticsManager final : public SingletonMonoDontDestroy<AnalyticsManager> {
public:
    // Rewarded-video event names, sent with their placement through EventAdsCheck.
    static constexpr const char* ADS_REWARD_LOAD = "ads_reward_load";
    static constexpr const char* ADS_REWARD_SHOW_SUCCESS = "ads_reward_show_success";
    static constexpr const char* ADS_REWARD_SHOW_FAIL = "ads_reward_show_fail";
    static constexpr const char* ADS_REWARD_COMPLETE = "ads_reward_complete";
    static constexpr const char* ADS_REWARD_CLICK = "ads_reward_click";

    ~AnalyticsManager() override;

    /// Events go to this sink too, from now on. Add sinks before Init: the readiness check asks them.
    void AddSink(std::shared_ptr<AnalyticsSink> sink);
    /// The first sink of type T, or null.
    template <typename T>
    T* FindSink() const {
        for (const auto& sink : sinks_)
            if (auto* found = dynamic_cast<T*>(sink.get())) return found;
        return nullptr;
    }

    /// Starts the readiness check on a worker thread; its answer is taken on the main thread
    /// through the main-thread dispatcher. Once; later calls do nothing.
    void Init();
    /// Blocks until the worker has answered (its answer still waits for the dispatcher's next
    /// frame). Headless runs call it so that what is logged does not hang on thread timing.
    void WaitForReadinessCheck();
    bool IsReady() const { return isReady_; }
    AnalyticsDependencyStatus dependencyStatus() const { return dependencyStatus_; }

    /// Sends `eventName` with `args` in order while ready; drops it otherwise.
    void SendEvent(const std::string& eventName, std::vector<AnalyticsParameter> args);
    void LevelStart(int stageID, int currentGem);
    void LevelComplete(int stageID, float timeplayed);
    void ResourceEarn(const std::string& currency_name, double value, const std::string& source);
    void ResourceSpend(const std::string& currency_name, double value, const std::string& source);
    void EventAdsCheck(const std::string& eventName, const std::string& placement);
    void CheckPoint(const std::string& checkPointName);

    /// Reports every stage's start and its spending, and each completed stage. Once per manager.
    void WatchStages(StageManager& stages);

protected:
    void OnCreate() override;

private:
    void OnDependenciesChecked(AnalyticsDependencyStatus status);

    std::vector<std::shared_ptr<AnalyticsSink>> sinks_;
    std::future<void> check_;
    bool started_ = false;
    bool isReady_ = false;
    bool watchingStages_ = false;
    AnalyticsDependencyStatus dependencyStatus_ = AnalyticsDependencyStatus::UnavailableOther;
};

}  // namespace paw::game
