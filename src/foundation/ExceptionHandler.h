#pragma once

#include <string_view>

namespace vorthane {

/// A diagnostic hook that writes every unhandled error, and every error line of the engine log, to the engine log
/// with the stack it came from. The game itself never enables it; a developer chasing a crash does.
struct ExceptionHandler {
    /// Hears unhandled errors of the process and the error lines of the engine log.
    static void Enable();
    /// Stops hearing unhandled errors; the engine log is still heard.
    static void Disable();
    /// Writes "msg = " + message + ", stackTrace = " + stack trace to the engine log.
    static void SendLog(std::string_view message, std::string_view stackTrace);
};

} // namespace vorthane
