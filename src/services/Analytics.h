#pragma once

#include <filesystem>
#include <functional>
#include <mutex>
#include <string_view>
#include <thread>

namespace vorthane::services {

/// Records events of the game for its makers.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Checks that the service can record; `done` is told on a thread of the service, not the caller's.
    virtual void start(std::function<void(bool available)> done) = 0;
    virtual void record(std::string_view event) = 0;
};

/// Analytics as a line a event in a local file: nothing leaves the machine.
class FileAnalytics final : public Analytics {
public:
    explicit FileAnalytics(std::filesystem::path file) : mFile(std::move(file)) {}
    ~FileAnalytics() override;

    void start(std::function<void(bool available)> done) override;
    void record(std::string_view event) override;

private:
    std::filesystem::path mFile;
    std::mutex mMutex;
    std::thread mCheck;
};

} // namespace vorthane::services
