#include "platform/outside/AnalyticsManager.h"

#include "engine/core/Logging.h"

namespace vorthane {

void AnalyticsManager::Init() {
    if (sInit)
        return;
    sInit = true;
    if (!sAnalytics)
        return;
    services::Analytics* analytics = sAnalytics;
    // The check answers on a thread of the service; the service records from any thread.
    analytics->start([analytics](bool available) {
        if (!available) {
            logWarning("Analytics: the service is not available");
            return;
        }
        logInfo("Analytics: ready");
        analytics->record("login");
    });
}

} // namespace vorthane
