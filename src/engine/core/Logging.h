#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace vorthane {

enum class LogLevel { Info, Warning, Error };

/// Writes one line to the engine log, which is standard error. Any thread may call it.
void writeLog(LogLevel level, std::string_view line);

/// Hears every line after it is written, from the thread that wrote it; an empty listener stops listening. Lines
/// that the listener writes come back to it too, so it must not answer each line with another of the same level.
using LogListener = std::function<void(LogLevel level, std::string_view line)>;
void setLogListener(LogListener listener);

/// How many errors this process has logged. An error means a fault of ours; trouble outside is a warning.
int loggedErrorCount();

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace vorthane
