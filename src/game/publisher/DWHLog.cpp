// The log's operations: the checks, the side effects and the queueing of each record.
#include "game/publisher/DWHLog.h"

#include <fmt/format.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/time/Clock.h"
#include "game/publisher/DwhActionLog.h"
#include "game/publisher/DwhAdsLog.h"
#include "game/publisher/DwhCheckError.h"
#include "game/publisher/DwhFunnelLog.h"
#include "game/publisher/DwhLevelLog.h"
#include "game/publisher/DwhPropertyLog.h"
#include "game/publisher/DwhResourceLog.h"
#include "game/publisher/DwhRetentionLog.h"
#include "game/publisher/DwhSessionLog.h"
#include "game/publisher/VantorConfig.h"
#include "game/publisher/VantorData.h"
#include "game/publisher/VantorDate.h"
#include "game/publisher/VantorMain.h"

namespace paw::game {

using Check = DwhCheckError;

// Turns game events into publisher records and puts them on one of two queues. An operation such
// as LevelLog runs its body inside Checked, which turns a refused record into a false return; the
// body tests its input, fills a message, lets Stamp add the shared fields and a number, and
// Enqueue serialises it and picks the queue. Resource amounts are instead gathered in resources_
// until FlushResources makes records of them. Once-only marks and counters live in store_, and
// installed_ decides which log Log() returns.
std::atomic<DWHLog*> DWHLog::installed_{nullptr};

namespace {
// 172800 seconds are 48 hours; SessionLog still accepts exactly this value.
constexpr int64_t kMaxSessionSeconds = 172800;
}  // namespace

DWHLog& DWHLog::Log() {
    if (DWHLog* log = installed_.load()) return *log;
    // Used before the SDK started: a pipeline that only queues, over the data folder's store.
    static std::mutex made;
    // Keeps two threads that both arrive early from each building a log.
    std::lock_guard lock(made);
    static std::unique_ptr<VantorData> store;
    static std::unique_ptr<DWHLog> early;
    if (!early) {
        // The store comes first because the log is built on it.
        store = std::make_unique<VantorData>(Platform::DataFolder());
        early = std::make_unique<DWHLog>(*store, DwhSettings{});
    }
    return *early;
}

// Only switches the pointer: ownership stays with the caller, and records already queued in the
// early log are not moved over.
void DWHLog::Install(DWHLog* log) { installed_ = log; }

bool DWHLog::Checked(const char* operation, const std::function<void()>& make) {
    // Only a warning; the record is still made.
    if (!VantorMain::InitComplete()) paw::Log::Warning(VantorMain::kTooEarlyWarning);
    try {
        make();
        return true;
    } catch (const DwhCheckError& e) {
        // The publisher's rule refused the record; the game itself is fine (a screen closed
        // within 5 seconds, a cosmetic of a one-digit id), so this is no error of the game's.
        paw::Log::Warning(e.what());
        paw::Log::Debug(fmt::format("{} record dropped", operation));
        return false;
    }
}

void DWHLog::Stamp(DwhMessage& m) {
    const VantorIdentity& id = settings_.identity;
    m.GameId = id.GameId;
    m.GameName = id.GameName;
    m.Platform = id.Platform;
    m.AppVersion = id.AppVersion;
    m.DeviceId = id.DeviceId;
    {
        // One lock covers both reads, so the test's variable and value belong to the same state.
        std::lock_guard lock(VantorConfig::Mutex());
        m.AbTestingVariable = VantorConfig::RunningAbTesting;
        // Only the first config is reported, as JSON text: a string value keeps its quotes, and
        // with no config the field is empty.
        m.AbTestingValue =
            VantorConfig::TestingConfigs.empty() ? "" : VantorConfig::TestingConfigs.front().Value.dump();
    }
    m.AccountId = id.AccountId;
    m.RetentionDay = retentionDay_;
    m.SDKVersion = id.SDKVersion;
    m.InstallDay = id.InstallDay;
    // Each record type counts under its own key. Stamping uses up a number, so call it once per
    // record and after the checks, so that refused records take none.
    m.ApiId = static_cast<int>(store_.TakeNext(std::string(m.TypeName()) + "app_id", 1));
}

void DWHLog::Enqueue(const DwhMessage& message) {
    DataWrapper w;
    // Serialised at once, so the queue holds finished text and does not depend on the message
    // living on.
    w.Data = message.ToJson().dump();
    w.URL = settings_.host + message.Path();
    w.AlwaysLegal = message.AlwaysLegal();
    Push(message.NoWait() ? noWait_ : waiting_, std::move(w));
}

void DWHLog::Push(DwhQueue& queue, DataWrapper wrapper) {
    // A true result means the oldest record was pushed out to make room. It is counted in dropped_
    // but not passed on, so the operation still returns true for the new record.
    if (queue.Push(std::move(wrapper))) {
        ++dropped_;
        paw::Log::Debug("Publisher log: a queue is full; its oldest record was dropped");
    }
}

bool DWHLog::ActionLog(const std::string& from, const std::string& to, int64_t timeSeconds, int priority) {
    return Checked("ActionLog", [&] {
        DwhActionLog m;
        m.From = from;
        m.To = to;
        m.Time = timeSeconds;
        m.Priority = priority;
        Stamp(m);
        Enqueue(m);
    });
}

// Coarser durations convert by themselves: 2 minutes arrive as 120.
bool DWHLog::ActionLog(const std::string& from, const std::string& to, std::chrono::seconds time, int priority) {
    return ActionLog(from, to, static_cast<int64_t>(time.count()), priority);
}

bool DWHLog::AdsLog(int maxPassedLevel, const std::string& type, const std::string& adWhere) {
    return Checked("AdsLog", [&] {
        Check::Require(Check::LengthBetween(adWhere, 2, 50),
                       "Vantor Log detect error : Ad Log where length must be between 2 and 50");
        DwhAdsLog m;
        m.Type = type;
        m.AdWhere = adWhere;
        m.Level = maxPassedLevel;
        Stamp(m);
        // Counts ads per type in the store, after the check so that refused ads are not counted.
        // The number is not part of the record.
        store_.TakeNext(type + "_Ad_Count", 0);
        Enqueue(m);
    });
}

bool DWHLog::FunnelLog(int maxPassedLevel, const std::string& funnelName, const std::string& action, int priority) {
    return Checked("FunnelLog", [&] {
        Check::Require(Check::LengthBetween(funnelName, 2, 200),
                       "Vantor Log detect error : Funnel Log funnelName length must be between 2 and 200");
        Check::Require(Check::LengthBetween(action, 2, 200),
                       "Vantor Log detect error : Funnel Log action length must be between 2 and 200");
        // Comes before the order check, which builds a key from priority - 1.
        Check::Require(priority >= 0, "Vantor Log detect error : Funnel priority must not be negative");
        // Each step needs the mark of the one before: priority 2 of a funnel "Intro" needs the key
        // "Intro1". Step 0 needs none.
        Check::Require(priority == 0 || store_.Has(funnelName + std::to_string(priority - 1)),
                       "Vantor Log detect error : Funnel not created in order in this device instance");
        const std::string stepKey = funnelName + std::to_string(priority);
        Check::Require(!store_.Has(stepKey), "Vantor Log detect error : This device already joined the funnel");
        const int64_t now = Clock::UnixNow();
        // Written before FunnelDay is worked out, so step 0 finds its own time there. Later steps
        // read the same key and so carry the day the funnel began, not their own.
        store_.SetInt(stepKey, now);
        DwhFunnelLog m;
        m.Action = action;
        m.FunnelName = funnelName;
        m.Priority = priority;
        m.FunnelDay = VantorDate::LocalDateText(store_.GetInt(funnelName + "0", now));
        m.Level = maxPassedLevel;
        Stamp(m);
        Enqueue(m);
    });
}

bool DWHLog::LevelLog(int level, int64_t durationSeconds, int wave, const std::string& difficulty,
                      const std::string& status) {
    return Checked("LevelLog", [&] {
        Check::Require(Check::LengthBetween(difficulty, 2, 20),
                       "Vantor Log detect error : Level difficulty length must be between 2 and 20");
        const std::string passedKey = "HasPassedLevel" + std::to_string(level);
        Check::Require(!store_.Has(passedKey), "Vantor Log detect error : Already passed the level before");
        // Only a "Pass" sets the mark, so a level can be logged with other statuses many times.
        // Once passed, every further record of that level is refused, whatever its status.
        if (status == "Pass") store_.SetInt(passedKey, Clock::UnixNow());
        // A highest mark that only rises; it follows the level of any accepted record, passed or
        // not.
        if (level > store_.GetInt("Max_Level")) store_.SetInt("Max_Level", level);
        DwhLevelLog m;
        m.Level = level;
        m.Duration = durationSeconds;
        m.Wave = wave;
        m.Difficulty = difficulty;
        m.Status = status;
        Stamp(m);
        Enqueue(m);
    });
}

bool DWHLog::LevelLog(int level, std::chrono::seconds duration, int wave, const std::string& difficulty,
                      const std::string& status) {
    return LevelLog(level, static_cast<int64_t>(duration.count()), wave, difficulty, status);
}

bool DWHLog::PropertyLog(int maxPassedLevel, const std::string& name, const std::string& value, int priority) {
    return Checked("PropertyLog", [&] {
        Check::Require(priority >= 0, "Vantor Log detect error : Property priority must not be negative");
        Check::Require(Check::LengthBetween(name, 2, 50),
                       "Vantor Log detect error : Property Log name length must be between 2 and 50");
        Check::Require(Check::LengthBetween(value, 2, 50),
                       "Vantor Log detect error : Property Log value length must be between 2 and 50");
        DwhPropertyLog m;
        m.Name = name;
        m.Value = value;
        m.Priority = priority;
        (void)maxPassedLevel;  // the property record carries no level
        Stamp(m);
        Enqueue(m);
    });
}

bool DWHLog::ResourceLog(int maxPassedLevel, const std::string& flowType, const std::string& itemType,
                         const std::string& itemId, const std::string& currency, int64_t amount) {
    return Checked("ResourceLog", [&] {
        Check::Require(Check::LengthBetween(itemType, 2, 20),
                       "Vantor Log detect error : Resource Log itemType length must be between 2 and 20");
        Check::Require(Check::LengthBetween(itemId, 2, 50),
                       "Vantor Log detect error : Resource Log itemId length must be between 2 and 50");
        Check::Require(Check::LengthBetween(currency, 2, 20),
                       "Vantor Log detect error : Resource Log currency length must be between 2 and 20");
        Check::Require(amount > 0, "Vantor Log detect error : Amount must not be negative");
        // Nothing is queued yet: true means the amount was taken into the sums, and the record
        // follows with FlushResources.
        resources_.Add(maxPassedLevel, flowType, itemType, itemId, currency, amount);
    });
}

int DWHLog::SessionNumber() {
    std::lock_guard lock(stateMutex_);
    // Zero means no number has been taken in this run. The first call takes the stored count plus
    // one and saves it, so a stored 7 gives 8, and later calls return 8 again. The lock keeps two
    // threads from both taking one.
    if (sessionId_ == 0) {
        sessionId_ = static_cast<int>(store_.GetInt("Session_Count")) + 1;
        store_.SetInt("Session_Count", sessionId_);
    }
    return sessionId_;
}

bool DWHLog::SessionLog(int maxPassedLevel, int64_t sessionSeconds, const std::string& gameMode) {
    return Checked("SessionLog", [&] {
        // Both limits are inclusive: 5 and 172800 pass, 4 and 172801 do not.
        Check::Require(sessionSeconds >= 5, "Vantor Log detect error : Session time must be greater than 5");
        Check::Require(sessionSeconds <= kMaxSessionSeconds, "Vantor Log detect error : Session time too large");
        DwhSessionLog m;
        m.SessionTime = sessionSeconds;
        m.GameMode = gameMode;
        m.Level = maxPassedLevel;
        // Asked for after the checks, so a refused session does not take a number here.
        m.SessionId = SessionNumber();
        Stamp(m);
        Enqueue(m);
    });
}

bool DWHLog::SessionLog(int maxPassedLevel, std::chrono::seconds sessionTime, const std::string& gameMode) {
    return SessionLog(maxPassedLevel, static_cast<int64_t>(sessionTime.count()), gameMode);
}

// Runs without Checked, so there is no early-use warning, and a check error would reach the
// caller.
void DWHLog::RetentionLog(int day, const std::string& firstLoginDate) {
    DwhRetentionLog m;
    m.Day = day;
    m.LocalDate = firstLoginDate;
    Stamp(m);
    Enqueue(m);
}

void DWHLog::FlushResources() {
    for (const ResourceCounter::Sum& sum : resources_.TakeAll()) {
        DwhResourceLog m;
        m.FlowType = sum.FlowType;
        m.ItemType = sum.ItemType;
        m.ItemId = sum.ItemId;
        m.Currency = sum.Currency;
        m.Amount = sum.Amount;
        m.Level = sum.Level;
        // Stamped at the flush and not when the amounts came in, so the retention day and the test
        // value are those of this moment.
        Stamp(m);
        Enqueue(m);
    }
}

std::string DWHLog::LastError() const {
    // The lock is held until the copy is made, so the caller gets a whole text even if another
    // thread is changing it.
    std::lock_guard lock(stateMutex_);
    return lastError_;
}

}  // namespace paw::game
