/*
 * Small stateless helpers for percentages, random chances, number and duration texts, colour marks
 * and text sizes. They work on their arguments alone, except the chance, which draws from the
 * environment's shared generator and so advances it for other users.
 */
#include "foundation/StaticTools.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Environment.h"

namespace vorthane::StaticTools {

int calPercent(int count, int total) {
    // Widened to 64 bits before the multiplication, which would overflow an int from a count of
    // about 21.5 million. 1 of 3 gives 33.
    return total == 0 ? 0 : static_cast<int>(int64_t{count} * 100 / total);
}

float calPercent(float count, float total) {
    return count * 100.0f / total;
}

bool isProbability(int percent) {
    return environment().random.range(0, 100) < percent;
}

int getNumberCount(int64_t number) {
    // Negated as unsigned, because the lowest int64_t has no positive counterpart.
    uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

std::string getNumberCommaString(int64_t number) {
    const uint64_t magnitude = number < 0 ? 0 - static_cast<uint64_t>(number) : static_cast<uint64_t>(number);
    const std::string digits = std::to_string(magnitude);
    std::string text = number < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three: 1234567 gets one with 6
        // left and one with 3 left, giving 1,234,567. The test on i keeps 123 from starting with a
        // comma.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// Part seconds are dropped: 3599999 gives 59:59 and 3600000 gives 1:00:00.
std::string getTimeString(int64_t milliseconds) {
    const int64_t seconds = milliseconds / 1000;
    const int64_t hours = seconds / 3600;
    if (hours <= 0)
        return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}:{:02}:{:02}", hours, seconds / 60 % 60, seconds % 60);
}

// With the marker "#", "abc#1" gives "abc", while "#abc" stays whole.
std::string subNextStrig(std::string_view text, std::string_view marker) {
    const size_t at = text.find(marker);
    if (marker.empty() || at == std::string_view::npos || at == 0)
        return std::string(text);
    return std::string(text.substr(0, at));
}

std::optional<std::string> replaceColor(std::optional<std::string_view> text) {
    if (!text)
        return std::nullopt;
    constexpr size_t MARK = 7;
    std::string out;
    size_t tags = 0;
    for (size_t i = 0; i < text->size();) {
        // The length test comes first, so that the six digits are looked up inside the text. A '$'
        // without six hex digits after it is copied as plain text.
        const bool mark = (*text)[i] == '$' && i + MARK <= text->size() &&
                          std::all_of(text->begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                      text->begin() + static_cast<std::ptrdiff_t>(i + MARK),
                                      [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
        if (!mark) {
            out += (*text)[i++];
            continue;
        }
        // The first mark has no open tag before it; later ones close their predecessor, so tags do
        // not nest.
        if (tags++ > 0)
            out += "</color>";
        out += fmt::format("<color=#{}>", text->substr(i + 1, MARK - 1));
        i += MARK;
    }
    if (tags > 0)
        out += "</color>";
    return out;
}

// A missing text counts as empty and gives 5; "abc" gives 8.
int getBufferLength(std::optional<std::string_view> text) {
    return static_cast<int>(text ? text->size() : 0) + 5;
}

} // namespace vorthane::StaticTools
