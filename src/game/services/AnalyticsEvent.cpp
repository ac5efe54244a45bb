// An analytics event as JSON.
#include "game/services/AnalyticsEvent.h"

namespace paw::game {

// Turns an event into JSON. Since params is keyed by name, a name given twice keeps its first
// place and takes the later value.
nlohmann::ordered_json AnalyticsEvent::ToJson(int64_t unixTime) const {
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& p : this->params) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    nlohmann::ordered_json out;
    out["t"] = unixTime;
    out["event"] = name;
    out["params"] = std::move(params);
    return out;
}

}  // namespace paw::game
