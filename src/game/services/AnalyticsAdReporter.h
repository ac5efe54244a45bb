// AnalyticsAdReporter: the ads manager's reports, written to the game's analytics events. This
// build has no attribution or ad-quality service: attribution events are kept in the analytics log
// under their own names (marked `service` "attribution"), the ad-quality record only in the log.
#pragma once

#include "game/services/AdProviders.h"

namespace paw::game {

class AnalyticsAdReporter final : public AdReporter {
public:
    void Attribution(const std::string& event) override;
    void AdsEvent(const std::string& event, const std::string& placement) override;
    void Impression(const std::string& platform, const AdImpression& impression) override;
    void AppOpenPaid(const std::string& platform, double value) override;
    void AdQualityRevenue(const CustomMediationRevenue& record) override;
    /// To the publisher's log.
    void AdsLog(int stageId, const std::string& adType, const std::string& placement) override;
};

}  // namespace paw::game
