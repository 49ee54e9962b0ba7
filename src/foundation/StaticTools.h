#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorthane::StaticTools {

/// count × 100 / total, truncated; 0 when total is 0.
int calPercent(int count, int total);
float calPercent(float count, float total);
/// True with the given chance in whole percent, drawn from the game's generator.
bool isProbability(int percent);
/// Decimal digits of the absolute value; 1 for 0.
int getNumberCount(int64_t number);
/// The number in groups of three digits separated by commas.
std::string getNumberCommaString(int64_t number);
/// A duration as "MM:SS", or "H:MM:SS" from one hour on.
std::string getTimeString(int64_t milliseconds);

constexpr uint32_t rotateleft(uint32_t value, int count) {
    return std::rotl(value, count);
}
constexpr uint32_t rotateright(uint32_t value, int count) {
    return std::rotr(value, count);
}
constexpr uint64_t rotateleft(uint64_t value, int count) {
    return std::rotl(value, count);
}
constexpr uint64_t rotateright(uint64_t value, int count) {
    return std::rotr(value, count);
}
constexpr uint8_t rotateleft(uint8_t value, int count) {
    return std::rotl(value, count);
}
constexpr uint8_t rotateright(uint8_t value, int count) {
    return std::rotr(value, count);
}
/// Rotation within the low `width` bits, the complementary shift being width − count.
constexpr uint32_t rotateleft(uint32_t value, int count, int width) {
    return (value << count) | (value >> (width - count));
}
constexpr uint32_t rotateright(uint32_t value, int count, int width) {
    return (value >> count) | (value << (width - count));
}
constexpr uint64_t rotateleft(uint64_t value, int count, int width) {
    return (value << count) | (value >> (width - count));
}
constexpr uint64_t rotateright(uint64_t value, int count, int width) {
    return (value >> count) | (value << (width - count));
}

/// A colour component 0..255 as 0..1.
constexpr float changeColor(int component) {
    return static_cast<float>(component) / 255.0f;
}
/// The text before the first occurrence of the marker; the whole text when it occurs only at the start or not at all.
std::string subNextStrig(std::string_view text, std::string_view marker);
/// Turns the colour marks "$RRGGBB" of a text into colour tags, each closed before the next and at the end.
std::optional<std::string> replaceColor(std::optional<std::string_view> text);
/// The bytes a text takes in a byte stream: UTF-8 bytes + 5.
int getBufferLength(std::optional<std::string_view> text);

} // namespace vorthane::StaticTools
