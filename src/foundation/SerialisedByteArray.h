#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace vorthane {

/// The format of every file in the data folder: one binary-serialised message whose root object is a byte array
/// (a stream header, one single-dimension array of the primitive Byte, and the message end).
struct SerialisedByteArray {
    static constexpr size_t OVERHEAD = 28;

    static std::vector<uint8_t> write(std::span<const uint8_t> bytes);
    /// The byte array of a message; none unless the input is exactly one such message, its length matching.
    static std::optional<std::vector<uint8_t>> read(std::span<const uint8_t> message);
};

} // namespace vorthane
