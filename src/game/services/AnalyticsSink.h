// AnalyticsSink: where analytics events go. The manager asks a sink once, on a worker thread,
// whether it can take events, then hands it every event on the main thread.
#pragma once

#include <cstdint>

#include "game/services/AnalyticsEvent.h"

namespace paw::game {

/// The answer of a sink's readiness check.
enum class AnalyticsDependencyStatus { Available, UnavailableMissing, UnavailablePermission, UnavailableOther };

const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status);

class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    /// Runs on a worker thread while the game goes on: touch nothing of the game here.
    virtual AnalyticsDependencyStatus CheckDependencies() { return AnalyticsDependencyStatus::Available; }
    /// One event, at Unix time `unixTime`; main thread only. Never throws.
    virtual void Write(const AnalyticsEvent& event, int64_t unixTime) = 0;
};

}  // namespace paw::game
