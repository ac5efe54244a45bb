// The log's operations without a level, through the cache.
#include "game/publisher/DwhSimplifyLog.h"

#include <nlohmann/json.hpp>

#include "game/publisher/DWHLog.h"
#include "game/publisher/DwhLogCache.h"
#include "game/publisher/VantorMain.h"

namespace paw::game {

using nlohmann::ordered_json;

namespace {
// Sends each log operation either straight to DWHLog or into the log cache. Each public method
// packs its arguments twice, as a JSON object and as a lambda that makes the real call, and gives
// both to Route. Route makes the call at once when the SDK has started and nothing is held;
// otherwise it holds the call and asks the cache to replay. The lambdas capture by value, because
// a held call can run after the caller's strings are gone.
void Route(const char* operation, const ordered_json& arguments, std::function<void()> call) {
    DwhLogCache& cache = DwhLogCache::Instance();
    // Both conditions are needed: with two calls still held after the start, a third made directly
    // would overtake them, so it joins the queue and Replay follows.
    if (VantorMain::InitComplete() && cache.Size() == 0) {
        call();
        return;
    }
    cache.Hold(operation, arguments, std::move(call));
    cache.Replay();
}
}  // namespace

void DwhSimplifyLog::ActionLog(const std::string& from, const std::string& to, int64_t timeSeconds, int priority) {
    Route("ActionLog", {{"from", from}, {"to", to}, {"time", timeSeconds}, {"priority", priority}},
          [=] { DWHLog::Log().ActionLog(from, to, timeSeconds, priority); });
}

void DwhSimplifyLog::AdsLog(const std::string& type, const std::string& adWhere) {
    // MaxLevel() is called inside the lambda, so a held record carries the level stored when it
    // finally runs, not the one at the time of this call. The JSON arguments therefore have no
    // level.
    Route("AdsLog", {{"type", type}, {"adWhere", adWhere}},
          [=] { DWHLog::Log().AdsLog(VantorMain::MaxLevel(), type, adWhere); });
}

void DwhSimplifyLog::FunnelLog(const std::string& funnelName, const std::string& action, int priority) {
    Route("FunnelLog", {{"funnelName", funnelName}, {"action", action}, {"priority", priority}},
          [=] { DWHLog::Log().FunnelLog(VantorMain::MaxLevel(), funnelName, action, priority); });
}

void DwhSimplifyLog::LevelLog(int level, int64_t durationSeconds, int wave, const std::string& difficulty,
                              const std::string& status) {
    // The level comes from the caller here and is captured with the rest, so holding the call does
    // not change it.
    Route("LevelLog",
          {{"level", level},
           {"duration", durationSeconds},
           {"wave", wave},
           {"difficulty", difficulty},
           {"status", status}},
          [=] { DWHLog::Log().LevelLog(level, durationSeconds, wave, difficulty, status); });
}

void DwhSimplifyLog::PropertyLog(const std::string& name, const std::string& value, int priority) {
    Route("PropertyLog", {{"name", name}, {"value", value}, {"priority", priority}},
          [=] { DWHLog::Log().PropertyLog(VantorMain::MaxLevel(), name, value, priority); });
}

void DwhSimplifyLog::ResourceLog(const std::string& flowType, const std::string& itemType, const std::string& itemId,
                                 const std::string& currency, int64_t amount) {
    Route("ResourceLog",
          {{"flowType", flowType},
           {"itemType", itemType},
           {"itemId", itemId},
           {"currency", currency},
           {"amount", amount}},
          [=] { DWHLog::Log().ResourceLog(VantorMain::MaxLevel(), flowType, itemType, itemId, currency, amount); });
}

// The seconds are fixed by the caller even if the call is held; only the level is read late.
void DwhSimplifyLog::SessionLog(int64_t sessionSeconds, const std::string& gameMode) {
    Route("SessionLog", {{"sessionTime", sessionSeconds}, {"gameMode", gameMode}},
          [=] { DWHLog::Log().SessionLog(VantorMain::MaxLevel(), sessionSeconds, gameMode); });
}

}  // namespace paw::game
