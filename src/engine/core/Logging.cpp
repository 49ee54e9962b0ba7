/*
 * Writes log lines to standard error, counts the errors and hands each line to one optional
 * listener. The counter is atomic and the listener sits behind a mutex, so threads can log while
 * another changes the listener.
 */
#include "engine/core/Logging.h"

#include <array>
#include <atomic>
#include <cstdio>
#include <memory>
#include <mutex>

namespace vorthane {
namespace {
std::atomic<int> sErrorCount = 0;
std::mutex sListenerMutex;
std::shared_ptr<const LogListener> sListener;
} // namespace

void writeLog(LogLevel level, std::string_view line) {
    constexpr std::array PREFIXES = {"", "warning: ", "error: "};
    if (level == LogLevel::Error)
        ++sErrorCount;
    // A string_view need not end in a zero byte, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", PREFIXES[static_cast<size_t>(level)], static_cast<int>(line.size()), line.data());
    std::shared_ptr<const LogListener> listener;
    {
        const std::lock_guard lock(sListenerMutex);
        // The copy keeps the listener alive if it is replaced meanwhile. Calling it after the lock
        // is released lets it log or set a listener without a deadlock.
        listener = sListener;
    }
    if (listener)
        (*listener)(level, line);
}

void setLogListener(LogListener listener) {
    const std::lock_guard lock(sListenerMutex);
    sListener = listener ? std::make_shared<const LogListener>(std::move(listener)) : nullptr;
}

int loggedErrorCount() {
    return sErrorCount;
}

} // namespace vorthane
