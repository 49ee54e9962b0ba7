/*
 * Wraps a byte array in a fixed binary frame and unwraps it again. Writing fills the frame at
 * constant offsets; reading accepts a message when the frame bytes match and the stored length
 * agrees with the message size, so whatever the writer makes from a length that fits 32 signed
 * bits reads back unchanged.
 */
#include "foundation/SerialisedByteArray.h"

#include <algorithm>
#include <array>

#include "foundation/ToolsData.h"

namespace vorthane {
namespace {

// Stream header record: record type 0, root id 1, header id −1, major version 1, minor version 0.
constexpr std::array<uint8_t, 17> HEADER = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF,
                                            0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
constexpr uint8_t ARRAY_SINGLE_PRIMITIVE = 0x0F;
// Must equal the root id in HEADER, which names this array as the root object.
constexpr int32_t OBJECT_ID = 1;
constexpr uint8_t PRIMITIVE_BYTE = 0x02;
constexpr uint8_t MESSAGE_END = 0x0B;
// The record type and the four id bytes follow the 17 header bytes, so the length stands at 22,
// the element type at 26 and the data from 27. With the end byte that makes OVERHEAD 28; three
// data bytes give a message of 31.
constexpr size_t LENGTH_AT = HEADER.size() + 5;
constexpr size_t BYTES_AT = LENGTH_AT + 5;

} // namespace

std::vector<uint8_t> SerialisedByteArray::write(std::span<const uint8_t> bytes) {
    std::vector<uint8_t> message(OVERHEAD + bytes.size());
    std::copy(HEADER.begin(), HEADER.end(), message.begin());
    message[HEADER.size()] = ARRAY_SINGLE_PRIMITIVE;
    Tools::Data::IntToByteArray(message, OBJECT_ID, HEADER.size() + 1);
    Tools::Data::IntToByteArray(message, static_cast<int32_t>(bytes.size()), LENGTH_AT);
    message[LENGTH_AT + 4] = PRIMITIVE_BYTE;
    std::copy(bytes.begin(), bytes.end(), message.begin() + BYTES_AT);
    message.back() = MESSAGE_END;
    return message;
}

std::optional<std::vector<uint8_t>> SerialisedByteArray::read(std::span<const uint8_t> message) {
    // The size is tested first, since the fixed offsets after it are read without further checks.
    if (message.size() < OVERHEAD || !std::equal(HEADER.begin(), HEADER.end(), message.begin()) ||
        message[HEADER.size()] != ARRAY_SINGLE_PRIMITIVE || message[LENGTH_AT + 4] != PRIMITIVE_BYTE ||
        Tools::Data::GetIntFromByteArray(message, HEADER.size() + 1) != OBJECT_ID)
        return std::nullopt;
    const int32_t length = Tools::Data::GetIntFromByteArray(message, LENGTH_AT);
    // A negative length is refused before the cast would turn it into a huge size. The exact match
    // also refuses cut messages and trailing bytes.
    if (length < 0 || static_cast<size_t>(length) != message.size() - OVERHEAD || message.back() != MESSAGE_END)
        return std::nullopt;
    return std::vector<uint8_t>(message.begin() + BYTES_AT, message.end() - 1);
}

} // namespace vorthane
