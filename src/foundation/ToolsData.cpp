/*
 * Writes and reads numbers and texts at offsets in byte spans. The number functions share one pair
 * of templates that put the lowest byte first whatever the machine's own order. They do not check
 * bounds, so the caller must provide the room, whereas the text and copy functions cut their work
 * to the spans. Texts end at a zero byte, at a delimiter or at the end of the span.
 */
#include "foundation/ToolsData.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace vorthane::Tools::Data {
namespace {

// Needs sizeof(T) bytes from the offset on. The int32_t 258 becomes 02 01 00 00.
template <class T>
void put(std::span<uint8_t> array, T value, size_t offset) {
    // Unsigned, so that the shifts of a negative value bring in zeros.
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i, bits >>= 8)
        array[offset + i] = static_cast<uint8_t>(bits);
}

template <class T>
T get(std::span<const uint8_t> array, size_t offset) {
    std::make_unsigned_t<T> bits = 0;
    // Starts at the highest byte, which stands last, and shifts it up as lower ones join.
    for (size_t i = sizeof(T); i-- > 0;)
        bits = static_cast<std::make_unsigned_t<T>>((bits << 8) | array[offset + i]);
    return static_cast<T>(bits);
}

} // namespace

void IntToByteArray(std::span<uint8_t> array, int32_t value, size_t offset) {
    put(array, value, offset);
}
int32_t GetIntFromByteArray(std::span<const uint8_t> array, size_t offset) {
    return get<int32_t>(array, offset);
}
void LongToByteArray(std::span<uint8_t> array, int64_t value, size_t offset) {
    put(array, value, offset);
}
int64_t GetLongFromByteArray(std::span<const uint8_t> array, size_t offset) {
    return get<int64_t>(array, offset);
}
void ShortToByteArray(std::span<uint8_t> array, int16_t value, size_t offset) {
    put(array, value, offset);
}
int16_t GetShortFromByteArray(std::span<const uint8_t> array, size_t offset) {
    return get<int16_t>(array, offset);
}

void FloatToByteArray(std::span<uint8_t> array, float value, size_t offset) {
    // The bit pattern is stored, not a rounded number, so the value reads back exactly.
    put(array, std::bit_cast<int32_t>(value), offset);
}

float GetFloatFromByteArray(std::span<const uint8_t> array, size_t offset) {
    return std::bit_cast<float>(get<int32_t>(array, offset));
}

int StringToByteArray(std::optional<std::string_view> text, std::span<uint8_t> dst, size_t offset) {
    const std::string_view bytes = text.value_or(std::string_view());
    if (offset < dst.size()) {
        const size_t room = dst.size() - offset;
        const size_t copied = std::min(bytes.size(), room);
        if (copied > 0)
            std::memcpy(dst.data() + offset, bytes.data(), copied);
        // The end mark is written when a byte is left for it. "abc" in five bytes gets a zero as
        // the fourth and leaves the fifth alone; in three bytes it gets none.
        if (copied < room)
            dst[offset + copied] = 0;
    }
    // The full length of the text, without the end mark, even when the copy was cut. A result
    // above the room left shows the cut.
    return static_cast<int>(bytes.size());
}

// Measures without writing; a missing text counts as 0.
int StringToByteArray(std::optional<std::string_view> text) {
    return text ? static_cast<int>(text->size()) : 0;
}

int BytesCopy(std::span<uint8_t> dst, size_t dstOffset, std::span<const uint8_t> src) {
    BytesCopy(dst, dstOffset, src, 0, static_cast<int>(src.size()));
    // The source length, not the number of bytes copied, which may be smaller.
    return static_cast<int>(src.size());
}

void BytesCopy(std::span<uint8_t> dst, size_t dstOffset, std::span<const uint8_t> src, size_t srcOffset, int size) {
    // Checked before the subtractions below, which would wrap around for an offset past the end.
    if (dstOffset >= dst.size() || srcOffset >= src.size() || size <= 0)
        return;
    const size_t count = std::min({static_cast<size_t>(size), dst.size() - dstOffset, src.size() - srcOffset});
    // memmove, because both spans may lie in the same buffer and overlap.
    std::memmove(dst.data() + dstOffset, src.data() + srcOffset, count);
}

int STRLEN(std::span<const uint8_t> bytes, size_t offset) {
    if (offset >= bytes.size())
        return 0;
    const auto rest = bytes.subspan(offset);
    // Without a zero byte the search stops at the end, and the rest of the span counts as the
    // text.
    return static_cast<int>(std::find(rest.begin(), rest.end(), uint8_t{0}) - rest.begin());
}

// Counts UTF-16 units, so a character outside the basic plane counts as two.
int STRLEN(std::u16string_view chars) {
    return static_cast<int>(std::find(chars.begin(), chars.end(), u'\0') - chars.begin());
}

std::string GetStringFromByteArray(std::span<const uint8_t> bytes, size_t offset) {
    const int length = STRLEN(bytes, offset);
    return std::string(reinterpret_cast<const char*>(bytes.data()) + offset, static_cast<size_t>(length));
}

std::string GetStringFromByteArray(std::span<const uint8_t> bytes, size_t offset, int len) {
    if (offset >= bytes.size() || len <= 0)
        return {};
    // The window keeps the search for the zero byte within len, so the text ends at whichever
    // comes first.
    const auto window = bytes.subspan(offset, std::min(static_cast<size_t>(len), bytes.size() - offset));
    return GetStringFromByteArray(window, 0);
}

std::optional<std::string> GetStringFromByteArray(std::span<const uint8_t> bytes, size_t offset, int index,
                                                  uint8_t delimiter) {
    if (index < 0)
        return std::nullopt;
    size_t start = offset;
    for (int field = 0; start < bytes.size(); ++field) {
        // One line break character before a field is skipped, so that it does not become part of
        // the text: in "a,b,", LF, "c," the field 2 is "c".
        if (bytes[start] == '\r' || bytes[start] == '\n')
            ++start;
        // The skip may have passed the last byte; the limit keeps the subspan valid and empty.
        const auto rest = bytes.subspan(std::min(start, bytes.size()));
        const auto end = std::find(rest.begin(), rest.end(), delimiter);
        // A field counts when its delimiter follows: "a,b" has field 0 but none for index 1.
        if (end == rest.end())
            return std::nullopt;
        if (field == index)
            return std::string(rest.begin(), end);
        start += static_cast<size_t>(end - rest.begin()) + 1;
    }
    return std::nullopt;
}

} // namespace vorthane::Tools::Data
