// The console's view of analytics: the events sent since the previous ask.
#include "app/console/ConsoleCommands.h"
#include "game/services/AnalyticsManager.h"
#include "game/services/AnalyticsMemorySink.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;

// Answers with the events that the running analytics manager's in-memory sink recorded. The
// handler looks up the manager, asks it for that sink, takes the recorded events and turns each
// into JSON together with its time. The console keeps no list of its own, so what counts as new is
// decided by the sink's Take.
void AddAnalyticsCommands(ConsoleCommands& commands) {
    commands.Add("analytics",
                 "the analytics events sent since the previous ask, oldest first: {t, event, params} each "
                 "(events before the service is ready are dropped and not listed)",
                 [](ConsoleContext&, const json&) {
                     game::AnalyticsManager* analytics = game::AnalyticsManager::Existing();
                     game::AnalyticsMemorySink* recent =
                         analytics ? analytics->FindSink<game::AnalyticsMemorySink>() : nullptr;
                     // One check covers both cases: no manager, and a manager without a memory
                     // sink.
                     if (!recent) throw ConsoleError("no analytics service is running");
                     // Made an array up front so that an ask with no new events answers [] and not
                     // null.
                     ordered_json events = ordered_json::array();
                     for (const game::RecordedAnalyticsEvent& e : recent->Take())
                         events.push_back(e.event.ToJson(e.unixTime));
                     ordered_json out;
                     out["events"] = std::move(events);
                     return out;
                 });
}

}  // namespace paw::app
