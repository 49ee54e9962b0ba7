/*
 * Reports errors that nobody caught, and error lines of the engine log, together with the call
 * stack. Enabling swaps in a terminate handler and keeps the former one, which runs after the
 * report and is put back on disabling.
 */
#include "foundation/ExceptionHandler.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include <execinfo.h>

#include "engine/core/Logging.h"

namespace vorthane {
namespace {

std::terminate_handler sPreviousHandler = nullptr;
bool sEnabled = false;

std::string currentStack() {
    void* frames[64];
    const int count = ::backtrace(frames, 64);
    const std::unique_ptr<char*, decltype(&std::free)> names(::backtrace_symbols(frames, count), std::free);
    std::string stack;
    for (int i = 0; names && i < count; ++i)
        stack += std::string(i == 0 ? "" : "\n") + names.get()[i];
    return stack;
}

[[noreturn]] void onUnhandledError() {
    std::string message = "unhandled error";
    if (const std::exception_ptr error = std::current_exception()) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            message = e.what();
        } catch (...) {
        }
    }
    ExceptionHandler::SendLog(message, currentStack());
    if (sPreviousHandler)
        sPreviousHandler();
    std::abort();
}

} // namespace

void ExceptionHandler::Enable() {
    // Without this test a second call would store `onUnhandledError` as its own predecessor, and
    // the handler would then call itself without end.
    if (!sEnabled) {
        sPreviousHandler = std::set_terminate(onUnhandledError);
        sEnabled = true;
    }
    setLogListener([](LogLevel level, std::string_view line) {
        // `SendLog` writes at info level, so its own line does not pass this test and start
        // another report.
        if (level == LogLevel::Error)
            SendLog(line, currentStack());
    });
}

void ExceptionHandler::Disable() {
    if (sEnabled) {
        std::set_terminate(sPreviousHandler);
        sEnabled = false;
    }
}

void ExceptionHandler::SendLog(std::string_view message, std::string_view stackTrace) {
    logInfo("msg = {}, stackTrace = {}", message, stackTrace);
}

} // namespace vorthane
