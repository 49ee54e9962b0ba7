#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vorthane::Tools::Data {

// Little-endian packing of numbers and zero-terminated UTF-8 text at an offset of a byte array. The caller makes sure
// that the bytes are there; every writer stores the least significant byte first.

void IntToByteArray(std::span<uint8_t> array, int32_t value, size_t offset);
int32_t GetIntFromByteArray(std::span<const uint8_t> array, size_t offset);
void LongToByteArray(std::span<uint8_t> array, int64_t value, size_t offset);
int64_t GetLongFromByteArray(std::span<const uint8_t> array, size_t offset);
void ShortToByteArray(std::span<uint8_t> array, int16_t value, size_t offset);
int16_t GetShortFromByteArray(std::span<const uint8_t> array, size_t offset);
void FloatToByteArray(std::span<uint8_t> array, float value, size_t offset);
float GetFloatFromByteArray(std::span<const uint8_t> array, size_t offset);

/// Writes the text's bytes and a zero at the offset, clipped to the array, and returns the byte count without the
/// zero. Without a destination it only counts.
int StringToByteArray(std::optional<std::string_view> text, std::span<uint8_t> dst, size_t offset);
int StringToByteArray(std::optional<std::string_view> text);

/// Copies the whole source to the offset, clipped to the room left; returns the source length.
int BytesCopy(std::span<uint8_t> dst, size_t dstOffset, std::span<const uint8_t> src);
/// Copies the least of size and the room on either side; nothing when that is 0 or less.
void BytesCopy(std::span<uint8_t> dst, size_t dstOffset, std::span<const uint8_t> src, size_t srcOffset, int size);

/// Bytes before the first zero byte from the offset, or to the end when there is none.
int STRLEN(std::span<const uint8_t> bytes, size_t offset = 0);
/// 16-bit characters before the first zero character.
int STRLEN(std::u16string_view chars);

/// UTF-8 text from the offset up to the first zero byte or the end.
std::string GetStringFromByteArray(std::span<const uint8_t> bytes, size_t offset);
/// UTF-8 text of at most `len` bytes from the offset, cut before the first zero byte.
std::string GetStringFromByteArray(std::span<const uint8_t> bytes, size_t offset, int len);
/// Field number `index` of a text whose fields each end with the delimiter. A field without its delimiter is not
/// returned, and a CR or LF at a field's very start is skipped.
std::optional<std::string> GetStringFromByteArray(std::span<const uint8_t> bytes, size_t offset, int index,
                                                  uint8_t delimiter);

} // namespace vorthane::Tools::Data
