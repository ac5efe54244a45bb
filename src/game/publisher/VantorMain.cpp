// The SDK's start, stop and continue.
#include "game/publisher/VantorMain.h"

#include <algorithm>
#include <thread>

#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "game/publisher/DWHLog.h"
#include "game/publisher/DwhLogCache.h"
#include "game/publisher/RetentionCounter.h"
#include "game/publisher/VantorConfigLoader.h"
#include "game/publisher/VantorData.h"
#include "game/publisher/VantorIdentity.h"

namespace paw::game {

// Builds the SDK's parts in priority order, publishes the instance through two static atomics, and
// saves or restores its state as the app pauses, resumes and quits. Init fills locals that later
// parts and the closing records read, so the priorities are also data dependencies. Stop and
// Continue alternate through stopped_, and Quit runs Stop before the final send and store write.
std::atomic<bool> VantorMain::initComplete_{false};
std::atomic<VantorMain*> VantorMain::current_{nullptr};

VantorMain::VantorMain(Options options) : options_(std::move(options)) {}

VantorMain::~VantorMain() {
    // Only the published instance clears the statics, so destroying another one leaves the running
    // SDK visible. InitComplete turns false before the log is uninstalled, so that new game
    // records go to the cache.
    if (current_ == this) {
        initComplete_ = false;
        current_ = nullptr;
    }
    if (log_) {
        log_->StopSchedule();
        DWHLog::Install(nullptr);
    }
}

int VantorMain::MaxLevel() {
    VantorMain* main = current_;
    return main && main->store_ ? static_cast<int>(main->store_->GetInt("Max_Level")) : 0;
}

std::vector<std::string> VantorMain::Init() {
    struct Part {
        int priority;
        const char* name;
        std::function<void()> start;
    };
    const int64_t now = Clock::UnixNow();
    VantorIdentity identity;
    std::optional<RetentionCounter::Due> retention;
    int retentionDay = 0;
    std::optional<int64_t> previousPlayTime;
    std::vector<Part> parts = {
        {kLogPriority, "DWHLog",
         [&] {
             // identity and retentionDay are filled by now, because the parts with priorities 0
             // and 10 ran first.
             DwhSettings settings{options_.logHost, identity, options_.http, options_.pause};
             log_ = std::make_unique<DWHLog>(*store_, std::move(settings));
             log_->SetRetentionDay(retentionDay);
             log_->OnPump([] { DwhLogCache::Instance().Replay(); });
             DWHLog::Install(log_.get());
             if (options_.background) log_->StartSchedule();
         }},
        {kConfigPriority, "VantorConfig",
         [&] {
             auto loader = std::make_shared<VantorConfigLoader>(*store_, options_.http, options_.configHost, identity);
             if (!options_.background) {
                 loader->Run();
                 return;
             }
             // The answer may take up to 100 seconds: the thread keeps the store alive and is
             // never waited for.
             std::thread([loader, store = store_] { loader->Run(); }).detach();
         }},
        {kPlayTimePriority, "PlayTime",
         [&] {
             previousPlayTime = PlayTimeCounter::TakePrevious(*store_);
             playTime_.Start(now);
         }},
        {kRetentionPriority, "Retention",
         [&] { retentionDay = RetentionCounter::Count(*store_, identity.FirstUseTime, now, retention); }},
        {kDataPriority, "VantorData",
         [&] {
             store_ = std::make_shared<VantorData>(options_.dataFolder);
             identity = VantorIdentity::Load(*store_, options_.gameId, now);
         }},
    };
    // The list is written out of order and sorted here: 0, 10, 20, 60, 100 gives VantorData,
    // Retention, PlayTime, VantorConfig, DWHLog. Starting the log first would dereference a null
    // store_.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.priority < b.priority; });
    std::vector<std::string> order;
    for (const Part& part : parts) {
        part.start();
        order.emplace_back(part.name);
    }
    // MaxLevel reads the store through current_, so this must be set before the play-time record
    // below, which would otherwise carry level 0.
    current_ = this;
    initComplete_ = true;
    if (retention) log_->RetentionLog(retention->day, retention->firstLoginDate);
    if (previousPlayTime) log_->SessionLog(MaxLevel(), *previousPlayTime, PlayTimeCounter::kKey);
    DwhLogCache::Instance().Replay();
    return order;
}

void VantorMain::Stop() {
    // A quit after a pause finds stopped_ set, so the play time is not stopped a second time.
    if (!log_ || stopped_) return;
    stopped_ = true;
    playTime_.Stop(*store_, Clock::UnixNow());
    // Records held in the cache are replayed before the flush and the save, so those steps can
    // include them.
    DwhLogCache::Instance().Replay();
    log_->FlushResources();
    log_->SaveWaiting();
    log_->WakeSchedule();  // the summed resources go out now, through the no-wait queue
}

void VantorMain::Continue() {
    if (!log_ || !stopped_) return;
    stopped_ = false;
    playTime_.Continue(Clock::UnixNow());
    log_->LoadWaiting();
}

void VantorMain::Quit() {
    if (!log_) return;
    Stop();
    log_->StopSchedule();
    log_->SendNoWait();
    store_->Flush();
}

}  // namespace paw::game
