#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vorthane {

/// The game's own trace calls. Print and Print2 are silent by design: their callers keep their texts as markers of
/// what happens where, and the engine log stays readable.
struct Log {
    static void Print(std::string_view) {}
    static void Print2(std::string_view) {}
    /// Writes the bytes to the engine log as upper-case hexadecimal pairs joined by hyphens, as 01-02-FF.
    static void PrintByteArray(std::span<const uint8_t> bytes);
    static std::string toHex(std::span<const uint8_t> bytes);
};

} // namespace vorthane
