/*
 * Keeps a list of timed notifications and shows each when due from a thread of its own. `schedule`
 * and `cancelAll` change the list under the mutex and wake the thread, which then looks again for
 * the earliest entry. The presenter runs on that thread, and the destructor waits for it to
 * finish.
 */
#include "services/Notifications.h"

#include <libnotify/notify.h>

#include "engine/core/Logging.h"

namespace vorthane::services {
namespace {

void showOnDesktop(const std::string& title, const std::string& body) {
    NotifyNotification* notification = notify_notification_new(title.c_str(), body.c_str(), nullptr);
    GError* error = nullptr;
    if (!notify_notification_show(notification, &error)) {
        logWarning("a desktop notification could not be shown: {}", error ? error->message : "");
        g_clear_error(&error);
    }
    g_object_unref(notification);
}

} // namespace

DesktopNotifications::DesktopNotifications(std::string appName, Presenter present) : mPresent(std::move(present)) {
    if (!mPresent) {
        // A failed start is only logged; the desktop presenter is still installed, and the
        // schedule runs as usual.
        if (!notify_is_initted() && !notify_init(appName.c_str()))
            logWarning("desktop notifications are not available");
        mPresent = showOnDesktop;
    }
    mThread = std::thread([this] { run(); });
}

DesktopNotifications::~DesktopNotifications() {
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mWake.notify_all();
    mThread.join();
}

void DesktopNotifications::schedule(std::string title, std::string body, std::chrono::milliseconds delay,
                                    std::optional<std::chrono::milliseconds> repeat) {
    // A repeat of zero or less would never move `due` forward, and the entry would be shown in an
    // endless burst.
    if (repeat && repeat->count() <= 0)
        repeat.reset();
    {
        std::lock_guard lock(mMutex);
        mEntries.push_back({std::move(title), std::move(body), Clock::now() + std::max(delay, {}), repeat});
    }
    mWake.notify_all();
}

void DesktopNotifications::cancelAll() {
    {
        std::lock_guard lock(mMutex);
        mEntries.clear();
    }
    mWake.notify_all();
}

size_t DesktopNotifications::scheduledCount() const {
    std::lock_guard lock(mMutex);
    return mEntries.size();
}

void DesktopNotifications::run() {
    std::unique_lock lock(mMutex);
    while (!mStopping) {
        const auto next = std::min_element(mEntries.begin(), mEntries.end(),
                                           [](const Entry& a, const Entry& b) { return a.due < b.due; });
        if (next == mEntries.end()) {
            mWake.wait(lock);
            continue;
        }
        if (next->due > Clock::now()) {
            // The wait holds on to the time it is given, and a schedule meanwhile may move the entries.
            const Clock::time_point due = next->due;
            mWake.wait_until(lock, due);
            continue;
        }
        const std::string title = next->title;
        const std::string body = next->body;
        // Counted from the old due time, so lateness does not add up. With a repeat of 10 s, an
        // entry due at 0 s but reached at 35 s shows for 0, 10, 20 and 30 in a row, then waits for
        // 40.
        if (next->repeat)
            next->due += *next->repeat;
        else
            mEntries.erase(next);
        // Unlocked so that the presenter may call `schedule` or `cancelAll` without a deadlock.
        // The list may change meanwhile, so the loop searches afresh.
        lock.unlock();
        mPresent(title, body);
        lock.lock();
    }
}

} // namespace vorthane::services
