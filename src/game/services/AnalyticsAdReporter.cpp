// The ads manager's reports as analytics events.
#include "game/services/AnalyticsAdReporter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "game/publisher/VantorGameLog.h"
#include "game/services/AnalyticsManager.h"

namespace paw::game {

// Translates the ads manager's reports into analytics events, a debug line or a publisher record.
// The analytics manager is looked up at each event, which is dropped when none exists. Both kinds
// of paid impression share the name "ad_impression" and differ in how their fields are filled,
// while AdsLog leaves analytics aside and goes through VantorGameLog.
void AnalyticsAdReporter::Attribution(const std::string& event) {
    if (AnalyticsManager* analytics = AnalyticsManager::Existing())
        analytics->SendEvent(event, {{"service", "attribution"}});
}

void AnalyticsAdReporter::AdsEvent(const std::string& event, const std::string& placement) {
    if (AnalyticsManager* analytics = AnalyticsManager::Existing()) analytics->EventAdsCheck(event, placement);
}

void AnalyticsAdReporter::Impression(const std::string& platform, const AdImpression& impression) {
    // The revenue is sent as text in its shortest exact form, so 0.0125 becomes "0.0125";
    // placement, country and auction id are not part of the event.
    if (AnalyticsManager* analytics = AnalyticsManager::Existing())
        analytics->SendEvent("ad_impression", {{"ad_platform", platform},
                                               {"ad_source", impression.adNetwork},
                                               {"ad_unit_name", impression.instanceName},
                                               {"ad_format", impression.adUnit},
                                               {"currency", "USD"},
                                               {"value", fmt::format("{}", impression.revenue)}});
}

void AnalyticsAdReporter::AppOpenPaid(const std::string& platform, double value) {
    // The value is sent as an integer, unlike the text above: llround takes 2.4 to 2 and 2.5 to 3.
    // No network or unit name comes with it, so the source is empty and the unit and format are
    // fixed.
    if (AnalyticsManager* analytics = AnalyticsManager::Existing())
        analytics->SendEvent("ad_impression", {{"ad_platform", platform},
                                               {"ad_source", ""},
                                               {"ad_unit_name", "Open App Ads"},
                                               {"ad_format", "Open App Ads"},
                                               {"currency", "USD"},
                                               {"value", static_cast<int64_t>(std::llround(value))}});
}

void AnalyticsAdReporter::AdQualityRevenue(const CustomMediationRevenue& record) {
    Log::Debug(fmt::format("ad quality: {} {} revenue {}", record.mediationNetwork, record.adType, record.revenue));
}

void AnalyticsAdReporter::AdsLog(int stageId, const std::string& adType, const std::string& placement) {
    // Before the SDK has started, this record is held in the log cache rather than sent.
    VantorGameLog::Ads(stageId, adType, placement);
}

}  // namespace paw::game
