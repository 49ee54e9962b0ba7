#pragma once

#include <chrono>
#include <string>

#include "services/Notifications.h"

namespace vorthane {

/// The game's daily reminders, scheduled when the player leaves and cancelled when they come back.
class NotificationMgr {
public:
    static void connect(services::Notifications* notifications) { sNotifications = notifications; }
    static void Init() {}
    /// One reminder a day at `hour`:00, the first today when that hour is still to come, else tomorrow.
    static void Set(int id, const std::string& title, const std::string& body, int hour);
    static void Cancel();
    /// How long from `localNow` (milliseconds since midnight of 1970-01-01, local) to the next `hour`:00.
    static std::chrono::milliseconds delayUntil(std::chrono::milliseconds localNow, int hour);

private:
    static inline services::Notifications* sNotifications = nullptr;
};

} // namespace vorthane
