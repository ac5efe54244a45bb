// Names of the readiness check's answers, for the log.
#include "game/services/AnalyticsSink.h"

namespace paw::game {

// Gives each readiness answer the fixed text that the log prints. The return after the switch
// covers a value outside the enum, which reads as UnavailableOther.
const char* AnalyticsDependencyStatusName(AnalyticsDependencyStatus status) {
    switch (status) {
        case AnalyticsDependencyStatus::Available:
            return "Available";
        case AnalyticsDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case AnalyticsDependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case AnalyticsDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

}  // namespace paw::game
