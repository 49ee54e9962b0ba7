/*
 * Appends each event as one timestamped line to a local file, which is reopened for every write.
 * `start` tests on a thread of its own that the file can be opened, `record` writes on the
 * caller's thread, and a mutex keeps the two apart.
 */
#include "services/Analytics.h"

#include <chrono>
#include <fstream>

#include <fmt/chrono.h>

#include "engine/core/Logging.h"

namespace vorthane::services {
namespace {
constexpr size_t MAX_EVENT_BYTES = 128;
}

FileAnalytics::~FileAnalytics() {
    if (mCheck.joinable())
        mCheck.join();
}

void FileAnalytics::start(std::function<void(bool available)> done) {
    // Assigning over a thread that is still joinable would end the process, so a second `start`
    // waits for the first check.
    if (mCheck.joinable())
        mCheck.join();
    mCheck = std::thread([this, done = std::move(done)] {
        bool available;
        {
            std::lock_guard lock(mMutex);
            std::error_code error;
            if (mFile.has_parent_path())
                std::filesystem::create_directories(mFile.parent_path(), error);
            std::ofstream file(mFile, std::ios::app);
            available = file.good();
        }
        // Called with the lock released, so the callback may itself call `record`, which takes the
        // same mutex.
        if (done)
            done(available);
    });
}

void FileAnalytics::record(std::string_view event) {
    // One event, one line: nothing of the name can break the file's lines.
    std::string name;
    for (const char c : event.substr(0, MAX_EVENT_BYTES))
        name += static_cast<unsigned char>(c) < 0x20 ? '_' : c;
    const auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    std::lock_guard lock(mMutex);
    std::ofstream file(mFile, std::ios::app);
    file << fmt::format("{:%Y-%m-%dT%H:%M:%SZ} {}\n", now, name);
    if (!file)
        logWarning("cannot write the analytics file {}", mFile.string());
}

} // namespace vorthane::services
