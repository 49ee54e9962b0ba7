/*
 * Turns colour text into a vector by way of one packed number, with red in the top byte and alpha
 * in the lowest. Hex digits are tried first and the name table second; text that fits neither
 * gives no value rather than a default colour.
 */
#include "engine/controls/Color.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "engine/core/Hex.h"

namespace vorthane {
namespace {

struct NamedColor {
    std::string_view name;
    uint32_t rgba;
};

// The names a text may use in its colour tags, in lower case. Green is lighter than the web's dark green, which
// cannot be read on the game's dark panels.
constexpr std::array kNamedColors{
    NamedColor{"aqua", 0x00ffffff},    NamedColor{"black", 0x000000ff},     NamedColor{"blue", 0x0000ffff},
    NamedColor{"brown", 0xa52a2aff},   NamedColor{"cyan", 0x00ffffff},      NamedColor{"darkblue", 0x0000a0ff},
    NamedColor{"fuchsia", 0xff00ffff}, NamedColor{"gray", 0x808080ff},      NamedColor{"green", 0x5fcf50ff},
    NamedColor{"grey", 0x808080ff},    NamedColor{"lightblue", 0xadd8e6ff}, NamedColor{"lime", 0x00ff00ff},
    NamedColor{"magenta", 0xff00ffff}, NamedColor{"maroon", 0x800000ff},    NamedColor{"navy", 0x000080ff},
    NamedColor{"olive", 0x808000ff},   NamedColor{"orange", 0xffa500ff},    NamedColor{"purple", 0x800080ff},
    NamedColor{"red", 0xff0000ff},     NamedColor{"silver", 0xc0c0c0ff},    NamedColor{"teal", 0x008080ff},
    NamedColor{"white", 0xffffffff},   NamedColor{"yellow", 0xffff00ff},
};

// For 0x5fcf50ff the green byte is 0xcf, or 207, which comes out as about 0.81.
glm::vec4 fromRgba(uint32_t rgba) {
    return {float((rgba >> 24) & 0xff) / 255.f, float((rgba >> 16) & 0xff) / 255.f, float((rgba >> 8) & 0xff) / 255.f,
            float(rgba & 0xff) / 255.f};
}

// The 32-bit value has room for eight digits, and the caller passes six or eight. One bad digit
// rejects the whole text.
std::optional<uint32_t> parseHex(std::string_view digits) {
    uint32_t value = 0;
    for (char c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + uint32_t(digit);
    }
    return value;
}

} // namespace

std::optional<glm::vec4> parseColor(std::string_view text) {
    bool hashed = !text.empty() && text.front() == '#';
    std::string_view digits = hashed ? text.substr(1) : text;
    if (digits.size() == 6 || digits.size() == 8) {
        // Six digits get an opaque alpha: ff0000 becomes ff0000ff. A name may have six or eight
        // letters too, so "orange" comes through here, fails on its 'o' and goes on to the names.
        if (auto value = parseHex(digits))
            return fromRgba(digits.size() == 6 ? (*value << 8) | 0xff : *value);
    }
    // After a '#' only hex will do: "#red" is refused, not looked up.
    if (hashed)
        return std::nullopt;
    std::string lower(text);
    // `std::tolower` is undefined for negative values, hence the unsigned parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const auto& named : kNamedColors) {
        if (named.name == lower)
            return fromRgba(named.rgba);
    }
    return std::nullopt;
}

} // namespace vorthane
