// The log's sending: passes over the queues, the background schedule, the exception reports and
// the waiting queue saved at stop and loaded at continue.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/publisher/DWHLog.h"
#include "game/publisher/VantorData.h"

namespace paw::game {

using nlohmann::json;

// Carries queued records to the server. Pump moves the summed resources into the no-wait queue,
// runs a pass over the waiting queue, empties the no-wait queue and calls the added step. Both
// queues go through Post, but only RunPass puts a failed wrapper back. SaveWaiting and LoadWaiting
// move the waiting queue to and from the store; the stopped_ flag they set and clear also ends a
// running pass.
DWHLog::DWHLog(VantorData& store, DwhSettings settings) : store_(store), settings_(std::move(settings)) {
    LoadWaiting();
}

// Joins the thread first, since it works on members about to be destroyed. The installed pointer
// is cleared only while it names this log, so a newer one stays in place.
DWHLog::~DWHLog() {
    StopSchedule();
    if (installed_ == this) Install(nullptr);
}

void DWHLog::Pause(double seconds) {
    if (settings_.pause) {
        settings_.pause(seconds);
        return;
    }
    std::unique_lock lock(scheduleMutex_);
    // StopSchedule cuts this wait short; WakeSchedule does not, as wakeNow_ is not tested.
    scheduleWake_.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return scheduleStop_; });
}

void DWHLog::Fail(const std::string& why) {
    std::lock_guard lock(stateMutex_);
    lastError_ = why;
}

DWHLog::Outcome DWHLog::Post(const DataWrapper& wrapper) {
    HttpRequest request;
    request.method = "POST";
    request.url = wrapper.URL;
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    request.body = wrapper.Body();
    request.timeoutSeconds = kSendTimeout;
    HttpClient& http = settings_.http ? *settings_.http : HttpClient::Current();
    HttpResponse response = http.Perform(request);
    if (response.Ok()) return {true, ""};
    // RunPass recognises "timed out" and the "status " prefix by their text, so both places must
    // change together.
    if (response.timedOut) return {false, "timed out"};
    if (!response.error.empty()) return {false, response.error};
    return {false, fmt::format("status {}", response.status)};
}

void DWHLog::RunPass() {
    if (settings_.host.empty()) return;
    waiting_.StartPass();
    int failuresInARow = 0;
    bool first = true;
    while (failuresInARow < kFailuresEndingPass && !stopped_) {
        // A wrapper that failed in this pass went back to the end marked `Sent`: meeting it again
        // means every wrapper has been tried once, and the pass ends.
        std::optional<DataWrapper> wrapper = waiting_.TakeUntried();
        if (!wrapper) break;
        if (!first) Pause(kBetweenWrappers);
        first = false;
        Outcome outcome = Post(*wrapper);
        if (outcome.ok) {
            // Only failures in a row count: fail, fail, success, fail leaves the count at 1 and
            // the pass goes on.
            failuresInARow = 0;
            ++sent_;
            continue;
        }
        ++failuresInARow;
        ++failed_;
        Fail(outcome.failure);
        // A time-out or an error answer counts; any other error is worth its own words.
        if (outcome.failure == "timed out" || outcome.failure.rfind("status ", 0) == 0)
            paw::Log::Warning(fmt::format("Sending message to server fail count {}", failuresInARow));
        else
            paw::Log::Warning(outcome.failure);
        wrapper->FailCount += 1;
        wrapper->Sent = true;
        // The first failure makes FailCount 1 and the wrapper goes back; the second makes it 2 and
        // it is dropped, unless AlwaysLegal is set.
        if (!wrapper->Legal()) {
            ++dropped_;
            continue;
        }
        Push(waiting_, std::move(*wrapper));
        if (stopped_) SaveWaiting();  // the queue was saved while this one was on its way
    }
    if (failuresInARow >= kFailuresEndingPass) paw::Log::Warning("The connection to server is unstable");
}

void DWHLog::SendNoWait() {
    if (settings_.host.empty()) return;
    for (DataWrapper& wrapper : noWait_.TakeAll()) {
        Outcome outcome = Post(wrapper);
        if (outcome.ok) {
            ++sent_;
            continue;
        }
        ++failed_;
        ++dropped_;
        Fail(outcome.failure);
        paw::Log::Warning(fmt::format("Sending message to server failed, not sent again: {}", outcome.failure));
    }
}

void DWHLog::Pump() {
    std::lock_guard one(pumpMutex_);
    FlushResources();
    RunPass();
    SendNoWait();
    // Runs with pumpMutex_ held, so the step must not call Pump itself.
    if (afterPump_) afterPump_();
}

void DWHLog::StartSchedule() {
    if (schedule_.joinable()) return;
    {
        std::lock_guard lock(scheduleMutex_);
        scheduleStop_ = false;
    }
    schedule_ = std::thread([this] {
        std::unique_lock lock(scheduleMutex_);
        for (;;) {
            scheduleWake_.wait_for(lock, std::chrono::duration<double>(kSchedulePeriod),
                                   [&] { return scheduleStop_ || wakeNow_; });
            if (scheduleStop_) return;
            // Cleared before pumping, so a wake arriving during the pump brings another one
            // straight after.
            wakeNow_ = false;
            // Pause may lock scheduleMutex_ on this same thread, so pumping with it held would
            // deadlock.
            lock.unlock();
            Pump();
            lock.lock();
        }
    });
}

void DWHLog::StopSchedule() {
    {
        std::lock_guard lock(scheduleMutex_);
        scheduleStop_ = true;
    }
    scheduleWake_.notify_all();
    if (schedule_.joinable()) schedule_.join();
}

void DWHLog::WakeSchedule() {
    {
        std::lock_guard lock(scheduleMutex_);
        wakeNow_ = true;
    }
    scheduleWake_.notify_all();
}

void DWHLog::SaveWaiting() {
    // Set before the queue is emptied: a pass that puts its wrapper back after TakeAll then sees
    // the flag and saves again.
    stopped_ = true;
    std::vector<DataWrapper> waiting = waiting_.TakeAll();
    // Appends to the stored list because a pass may save a second time: with 2 waiting and 1 on
    // its way, 2 are stored first, then 3 if that send fails and the wrapper is still legal.
    nlohmann::ordered_json saved = nlohmann::ordered_json::parse(store_.Get(kQueueKey).value_or("[]"), nullptr, false);
    if (!saved.is_array()) saved = nlohmann::ordered_json::array();
    for (const DataWrapper& w : waiting) saved.push_back(w.ToJson());
    store_.Set(kQueueKey, saved.dump());
    paw::Log::Info(fmt::format("Unsent requests Save success : {}", waiting.size()));
}

void DWHLog::LoadWaiting() {
    stopped_ = false;
    std::optional<std::string> text = store_.Get(kQueueKey);
    if (!text) return;
    json saved = json::parse(*text, nullptr, false);
    size_t count = 0;
    if (saved.is_array()) {
        for (const json& item : saved) {
            if (std::optional<DataWrapper> w = DataWrapper::FromJson(item)) {
                Push(waiting_, std::move(*w));
                ++count;
            }
        }
    }
    // Removed even when unreadable. If a good list stayed, the next SaveWaiting would append the
    // same records to it again.
    store_.Remove(kQueueKey);
    paw::Log::Info(fmt::format("Unsent requests Load success : {}", count));
}

// Bypasses both queues and the counters: one try, and a failure is only logged.
void DWHLog::ExceptionLog(const std::string& message) {
    if (settings_.host.empty()) return;
    HttpRequest request;
    request.url = settings_.host + kExceptionPath;
    request.headers = {{"Content-Type", "application/json; charset=utf-8"}};
    request.body = json{{"Message", message}}.dump();
    request.timeoutSeconds = kSendTimeout;
    HttpClient& http = settings_.http ? *settings_.http : HttpClient::Current();
    http.Send(std::move(request), [](const HttpResponse& response) {
        if (!response.Ok()) paw::Log::Warning("Exception report not sent");
    });
}

}  // namespace paw::game
