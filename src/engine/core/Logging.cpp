#include "engine/core/Logging.h"

#include <array>
#include <atomic>
#include <cstdio>

namespace vorthane {
namespace {
std::atomic<int> sErrorCount = 0;
}

void writeLog(LogLevel level, std::string_view line) {
    constexpr std::array PREFIXES = {"", "warning: ", "error: "};
    if (level == LogLevel::Error)
        ++sErrorCount;
    std::fprintf(stderr, "%s%.*s\n", PREFIXES[static_cast<size_t>(level)], static_cast<int>(line.size()), line.data());
}

int loggedErrorCount() {
    return sErrorCount;
}

} // namespace vorthane
