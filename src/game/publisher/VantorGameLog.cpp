// The game's records.
#include "game/publisher/VantorGameLog.h"

#include <nlohmann/json.hpp>

#include "game/publisher/DWHLog.h"
#include "game/publisher/DwhLogCache.h"
#include "game/publisher/VantorMain.h"

namespace paw::game {

using nlohmann::ordered_json;

namespace {
// Turns the game's events into calls on the log pipeline. Ads, Resource and ScreenSession pass
// Route an operation name, the arguments as JSON and a closure making the same call; Route runs
// the closure at once when InitComplete is true and otherwise hands all three to the log cache.
// StagePassed bypasses Route and drops a stage completed too early.
void Route(const char* operation, const ordered_json& arguments, const std::function<void()>& call) {
    if (VantorMain::InitComplete()) {
        call();
        return;
    }
    DwhLogCache::Instance().Hold(operation, arguments, call);
}
}  // namespace

void VantorGameLog::Ads(int stageId, const std::string& type, const std::string& placement) {
    // The closure captures by value because the cache may run it after the caller's strings are
    // gone; a reference capture would dangle.
    Route("AdsLog", {{"maxPassedLevel", stageId}, {"type", type}, {"adWhere", placement}},
          [=] { DWHLog::Log().AdsLog(stageId, type, placement); });
}

void VantorGameLog::Resource(int stageId, const std::string& flowType, const std::string& itemType,
                             const std::string& itemId, const std::string& currency, int64_t amount) {
    Route("ResourceLog",
          {{"maxPassedLevel", stageId},
           {"flowType", flowType},
           {"itemType", itemType},
           {"itemId", itemId},
           {"currency", currency},
           {"amount", amount}},
          [=] { DWHLog::Log().ResourceLog(stageId, flowType, itemType, itemId, currency, amount); });
}

void VantorGameLog::StagePassed(int stageId, int64_t playSeconds) {
    // A stage completed before the SDK started is not worth holding: the game only logs it once
    // the SDK runs.
    if (!VantorMain::InitComplete()) return;
    DWHLog::Log().LevelLog(stageId, playSeconds, 0, kDifficulty, "Pass");
}

void VantorGameLog::ScreenSession(int stageId, int64_t seconds, const std::string& screen) {
    Route("SessionLog", {{"maxPassedLevel", stageId}, {"sessionTime", seconds}, {"gameMode", screen}},
          [=] { DWHLog::Log().SessionLog(stageId, seconds, screen); });
}

}  // namespace paw::game
