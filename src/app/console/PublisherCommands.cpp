// The console's view of the publisher's log: its queues, what it sent, and the SDK's state.
#include "app/console/ConsoleCommands.h"
#include "game/publisher/DWHLog.h"
#include "game/publisher/DwhLogCache.h"
#include "game/publisher/VantorConfig.h"
#include "game/publisher/VantorMain.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

// Registers one command that reports the publisher's log and settings as they are at the moment of
// the call. The handler looks up the SDK each time it runs and throws if there is none, then may
// run one sending step, then reads the counters. That order matters, because the counts in the
// answer have to include what the step did.
void AddPublisherCommands(ConsoleCommands& commands) {
    commands.Add(
        "publisher",
        "the publisher's log: waiting, noWait, held, sent, failed, dropped, lastError, host, "
        "initComplete, runningAbTesting, configUpdated; {\"pump\": true} first runs one sending step and waits "
        "for it",
        [](ConsoleContext&, const json& req) {
            game::VantorMain* sdk = game::VantorMain::Current();
            if (!sdk) throw ConsoleError("the publisher's SDK has not started");
            game::DWHLog& log = sdk->Log();
            // Only a literal true triggers the step; false, or a value of another type, leaves a
            // plain read.
            if (HasArg(req, "pump") && req["pump"].is_boolean() && req["pump"].get<bool>()) log.Pump();
            ordered_json out;
            out["waiting"] = log.WaitingCount();
            out["noWait"] = log.NoWaitCount();
            out["held"] = game::DwhLogCache::Instance().Size();
            out["sent"] = log.SentCount();
            out["failed"] = log.FailedCount();
            out["dropped"] = log.DroppedCount();
            out["lastError"] = log.LastError();
            out["host"] = !log.Host().empty();
            out["initComplete"] = game::VantorMain::InitComplete();
            // Held until the handler returns, so both configuration flags are read under one lock.
            std::lock_guard lock(game::VantorConfig::Mutex());
            out["runningAbTesting"] = game::VantorConfig::RunningAbTesting;
            out["configUpdated"] = game::VantorConfig::UpdatedFromNet;
            return out;
        });
}

}  // namespace paw::app
