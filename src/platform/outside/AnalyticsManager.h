#pragma once

#include "services/Analytics.h"

namespace vorthane {

/// Starts the analytics once a process and records the login.
class AnalyticsManager {
public:
    static void connect(services::Analytics* analytics) { sAnalytics = analytics; }
    static void Init();
    static bool started() { return sInit; }
    /// A new process, for tests.
    static void forget() { sInit = false; }

private:
    static inline services::Analytics* sAnalytics = nullptr;
    static inline bool sInit = false;
};

} // namespace vorthane
