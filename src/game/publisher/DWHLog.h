// DWHLog: the publisher's log pipeline. Each operation makes one record, checks it (a record that
// fails a check is dropped and its message logged), stamps the common header and the kind's next
// sequence number, and queues it: the waiting queue keeps a record through failed sends (and
// across stops, in the SDK's store), the no-wait queue tries once. A background schedule sends
// both every 5 seconds (`Pump`); tests call `Pump`, `RunPass` and `SendNoWait` themselves.
// Without a log host nothing is ever requested: records stay queued, bounded and saved.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "game/publisher/DwhMessage.h"
#include "game/publisher/DwhQueue.h"
#include "game/publisher/ResourceCounter.h"
#include "game/publisher/VantorIdentity.h"

namespace paw {
class HttpClient;
}

namespace paw::game {

class VantorData;

struct DwhSettings {
    /// Where records are posted ("https://log.example.com"); empty: nothing is sent.
    std::string host;
    VantorIdentity identity;
    /// Null: the process-wide client.
    HttpClient* http = nullptr;
    /// How the schedule waits between two wrappers of a pass; null: it sleeps.
    std::function<void(double seconds)> pause;
};

class DWHLog {
public:
    static constexpr double kSchedulePeriod = 5.0;
    static constexpr double kBetweenWrappers = 0.2;
    static constexpr double kSendTimeout = 5.0;
    static constexpr int kFailuresEndingPass = 3;
    static constexpr const char* kQueueKey = "Request_Queue";
    static constexpr const char* kExceptionPath = "/exception-log";

    DWHLog(VantorData& store, DwhSettings settings);
    ~DWHLog();
    DWHLog(const DWHLog&) = delete;
    DWHLog& operator=(const DWHLog&) = delete;

    /// The process-wide pipeline: the SDK's once it has started, else one made on first use that
    /// only queues.
    static DWHLog& Log();
    /// Makes `log` the process-wide pipeline (null: none).
    static void Install(DWHLog* log);

    // --- the operations; each answers whether its record passed its checks ---
    bool ActionLog(const std::string& from, const std::string& to, int64_t timeSeconds, int priority);
    bool ActionLog(const std::string& from, const std::string& to, std::chrono::seconds time, int priority);
    bool AdsLog(int maxPassedLevel, const std::string& type, const std::string& adWhere);
    bool FunnelLog(int maxPassedLevel, const std::string& funnelName, const std::string& action, int priority);
    bool LevelLog(int level, int64_t durationSeconds, int wave, const std::string& difficulty,
                  const std::string& status);
    bool LevelLog(int level, std::chrono::seconds duration, int wave, const std::string& difficulty,
                  const std::string& status);
    bool PropertyLog(int maxPassedLevel, const std::string& name, const std::string& value, int priority);
    /// Added to the resource counter; sent summed by the schedule.
    bool ResourceLog(int maxPassedLevel, const std::string& flowType, const std::string& itemType,
                     const std::string& itemId, const std::string& currency, int64_t amount);
    bool SessionLog(int maxPassedLevel, int64_t sessionSeconds, const std::string& gameMode);
    bool SessionLog(int64_t sessionSeconds, const std::string& gameMode) {
        return SessionLog(0, sessionSeconds, gameMode);
    }
    bool SessionLog(int maxPassedLevel, std::chrono::seconds sessionTime, const std::string& gameMode);
    bool SessionLog(std::chrono::seconds sessionTime, const std::string& gameMode) {
        return SessionLog(0, sessionTime, gameMode);
    }
    /// The retention counter's record of a new day.
    void RetentionLog(int day, const std::string& firstLoginDate);
    /// The day count every header carries.
    void SetRetentionDay(int day) { retentionDay_ = day; }
    /// Sends an exception report at once, on a worker thread.
    void ExceptionLog(const std::string& message);

    // --- the schedule ---
    /// One step of the schedule: the summed resources, a pass over the waiting queue, the no-wait
    /// queue, then whatever was added with OnPump.
    void Pump();
    /// Sends the waiting queue until it is empty, its wrappers have all been tried in this pass,
    /// or 3 sends in a row have failed.
    void RunPass();
    /// Sends every no-wait wrapper once; a failed one is dropped.
    void SendNoWait();
    /// Moves the summed resources into the no-wait queue.
    void FlushResources();
    /// Runs after each Pump (the log cache's replay).
    void OnPump(std::function<void()> step) { afterPump_ = std::move(step); }
    /// Starts the background thread that pumps every 5 seconds; StopSchedule ends it.
    void StartSchedule();
    void StopSchedule();
    /// Asks the background thread to pump now (at stop, for the summed resources).
    void WakeSchedule();

    // --- stop and continue ---
    /// Saves the waiting queue under "Request_Queue" and empties it.
    void SaveWaiting();
    /// Puts the saved list back into the waiting queue and deletes the key.
    void LoadWaiting();

    // --- what the console shows ---
    size_t WaitingCount() const { return waiting_.Size(); }
    size_t NoWaitCount() const { return noWait_.Size(); }
    std::vector<DataWrapper> WaitingSnapshot() const { return waiting_.Snapshot(); }
    std::vector<DataWrapper> NoWaitSnapshot() const { return noWait_.Snapshot(); }
    size_t PendingResources() const { return resources_.Size(); }
    int64_t SentCount() const { return sent_; }
    int64_t FailedCount() const { return failed_; }
    int64_t DroppedCount() const { return dropped_; }
    std::string LastError() const;
    const std::string& Host() const { return settings_.host; }

private:
    bool Checked(const char* operation, const std::function<void()>& make);
    void Stamp(DwhMessage& message);
    void Enqueue(const DwhMessage& message);
    void Push(DwhQueue& queue, DataWrapper wrapper);
    struct Outcome {
        bool ok = false;
        std::string failure;  // why, for the log and the console; empty on a success
    };
    Outcome Post(const DataWrapper& wrapper);
    void Fail(const std::string& why);
    void Pause(double seconds);
    int SessionNumber();

    static std::atomic<DWHLog*> installed_;

    VantorData& store_;
    DwhSettings settings_;
    DwhQueue waiting_;
    DwhQueue noWait_;
    ResourceCounter resources_;
    std::atomic<int> retentionDay_{0};
    std::atomic<int64_t> sent_{0}, failed_{0}, dropped_{0};
    std::atomic<bool> stopped_{false};
    mutable std::mutex stateMutex_;
    std::string lastError_;
    int sessionId_ = 0;
    std::function<void()> afterPump_;
    /// One pump at a time (the schedule's, or one asked for by the console).
    std::mutex pumpMutex_;

    std::mutex scheduleMutex_;
    std::condition_variable scheduleWake_;
    bool scheduleStop_ = false;
    bool wakeNow_ = false;
    std::thread schedule_;
};

}  // namespace paw::game
