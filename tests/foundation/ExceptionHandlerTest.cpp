/*
 * Checks that the handler repeats logged errors, and an exception that nobody catches, as a line
 * with message and stack. The tests read stderr, since that is where the lines go.
 */
#include "foundation/ExceptionHandler.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/Logging.h"

namespace vorthane {
namespace {

void loseTheRecord() {
    throw std::runtime_error("the record is lost");
}

TEST(ExceptionHandler, RepeatsErrorLinesWithTheirStackOnlyWhileEnabled) {
    testing::internal::CaptureStderr();
    // Logged before Enable, so it must not be repeated.
    logError("before");
    ExceptionHandler::Enable();
    logWarning("a warning");
    logError("the cache is gone");
    ExceptionHandler::Disable();
    setLogListener(nullptr);
    logError("after");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("msg = the cache is gone, stackTrace = "), std::string::npos) << log;
    EXPECT_EQ(log.find("msg = before"), std::string::npos) << log;
    EXPECT_EQ(log.find("msg = a warning"), std::string::npos) << log;
    EXPECT_EQ(log.find("msg = after"), std::string::npos) << log;
}

TEST(ExceptionHandlerDeathTest, WritesAnUnhandledErrorBeforeTheProcessEnds) {
    // This style runs the test program anew for the child instead of only forking it.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Leaving a noexcept lambda by an exception calls std::terminate, so the throw ends the
    // process and no test code can catch it.
    EXPECT_DEATH(
        {
            ExceptionHandler::Enable();
            void (*volatile lose)() = loseTheRecord;
            [lose]() noexcept { lose(); }();
        },
        "msg = the record is lost, stackTrace = ");
}

} // namespace
} // namespace vorthane
