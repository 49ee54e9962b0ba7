#include "platform/outside/NotificationMgr.h"

#include "engine/core/Environment.h"

namespace vorthane {

std::chrono::milliseconds NotificationMgr::delayUntil(std::chrono::milliseconds localNow, int hour) {
    using namespace std::chrono;
    const milliseconds day = hours(24);
    const milliseconds midnight = localNow - localNow % day;
    const milliseconds sinceMidnight = localNow - midnight;
    const milliseconds target = hours(hour);
    // The day is today while the hour is still to come (an hour of 12 at 11:59), else tomorrow (at 12:00 itself).
    const bool today = duration_cast<hours>(sinceMidnight).count() < hour;
    return (today ? midnight : midnight + day) + target - localNow;
}

void NotificationMgr::Set(int /*id*/, const std::string& title, const std::string& body, int hour) {
    if (!sNotifications)
        return;
    sNotifications->schedule(title, body, delayUntil(environment().localTime(), hour), std::chrono::hours(24));
}

void NotificationMgr::Cancel() {
    if (sNotifications)
        sNotifications->cancelAll();
}

} // namespace vorthane
