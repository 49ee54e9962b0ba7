/*
 * Turns bytes into text, two hexadecimal digits each with a hyphen between neighbours, and sends
 * it to the engine log; no bytes give an empty text.
 */
#include "foundation/Log.h"

#include <fmt/format.h>

#include "engine/core/Logging.h"

namespace vorthane {

std::string Log::toHex(std::span<const uint8_t> bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i)
        text += fmt::format("{}{:02X}", i == 0 ? "" : "-", bytes[i]);
    return text;
}

void Log::PrintByteArray(std::span<const uint8_t> bytes) {
    logInfo("{}", toHex(bytes));
}

} // namespace vorthane
