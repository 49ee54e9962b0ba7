#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vorthane::services {

/// Notifications that the player sees outside the game, scheduled ahead.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Shows `body` under `title` after `delay`, and again every `repeat` when one is given.
    virtual void schedule(std::string title, std::string body, std::chrono::milliseconds delay,
                          std::optional<std::chrono::milliseconds> repeat) = 0;
    virtual void cancelAll() = 0;
    virtual size_t scheduledCount() const = 0;
};

/// Desktop notifications, shown while the game's process lives.
class DesktopNotifications final : public Notifications {
public:
    using Presenter = std::function<void(const std::string& title, const std::string& body)>;

    /// `present` shows one notification; the default shows it on the desktop.
    explicit DesktopNotifications(std::string appName, Presenter present = {});
    ~DesktopNotifications() override;

    void schedule(std::string title, std::string body, std::chrono::milliseconds delay,
                  std::optional<std::chrono::milliseconds> repeat) override;
    void cancelAll() override;
    size_t scheduledCount() const override;

private:
    using Clock = std::chrono::steady_clock;
    struct Entry {
        std::string title;
        std::string body;
        Clock::time_point due;
        std::optional<std::chrono::milliseconds> repeat;
    };
    void run();

    Presenter mPresent;
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::vector<Entry> mEntries;
    bool mStopping = false;
    std::thread mThread;
};

} // namespace vorthane::services
