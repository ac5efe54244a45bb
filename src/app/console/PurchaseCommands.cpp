// The console's view of purchases for money: the test purchase on screen and what the next one
// does.
#include <fmt/format.h>

#include "app/console/ConsoleCommands.h"
#include "game/services/LocalTestPurchases.h"
#include "game/services/PurchaseManager.h"

namespace paw::app {

using nlohmann::json;
using nlohmann::ordered_json;
using Outcome = game::LocalTestPurchases::Outcome;

namespace {
// Shows the state of purchases and lets a script choose how the next test purchase ends.
// OutcomeName and OutcomeNamed convert between outcomes and their console names, and the command
// applies a requested outcome before it builds the answer. The reading part works with any
// purchase service, while setting an outcome needs the local test one.
const char* OutcomeName(Outcome o) {
    switch (o) {
        case Outcome::Ask:
            return "ask";
        case Outcome::Approve:
            return "approve";
        case Outcome::Decline:
            return "decline";
    }
    return "ask";
}

// Compares against OutcomeName, so the names read and written cannot drift apart. A new outcome
// has to be added both to this list and to that switch.
Outcome OutcomeNamed(const std::string& name) {
    for (Outcome o : {Outcome::Ask, Outcome::Approve, Outcome::Decline})
        if (name == OutcomeName(o)) return o;
    throw ConsoleError(fmt::format("\"next\" must be approve, decline or ask, not '{}'", name));
}
}  // namespace

void AddPurchaseCommands(ConsoleCommands& commands) {
    commands.Add("purchase",
                 "purchases for money: service, pending, asking (the test purchase's confirmation is on screen), "
                 "product, next; {\"next\": approve|decline|ask} sets what the next purchase does (answered at once, "
                 "or asked on screen)",
                 [](ConsoleContext&, const json& req) {
                     game::PurchaseManager* purchases = game::PurchaseManager::Ensure();
                     if (!purchases) throw ConsoleError("no scene to run purchases in");
                     // Null when another service is in use. The lines below test it before each
                     // use.
                     auto* local = dynamic_cast<game::LocalTestPurchases*>(purchases->provider());
                     if (HasArg(req, "next")) {
                         if (!local) throw ConsoleError("the purchase service is not this build's own");
                         local->SetNextOutcome(OutcomeNamed(StringArg(req, "next")));
                     }
                     // Built after the change above, so next already shows the outcome just set.
                     ordered_json out;
                     out["service"] = purchases->provider()->Name();
                     out["pending"] = purchases->Pending();
                     out["asking"] = local && local->Asking();
                     out["product"] = purchases->LastProductId();
                     // Null tells a script that the service has no outcome to choose.
                     out["next"] = local ? json(OutcomeName(local->NextOutcome())) : json(nullptr);
                     return out;
                 });
}

}  // namespace paw::app
