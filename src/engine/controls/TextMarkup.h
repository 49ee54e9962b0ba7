#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace vorthane {

/// A stretch of text, by UTF-8 byte offsets into `RichText::text`, drawn in its own colour.
struct ColorRun {
    size_t begin = 0;
    size_t end = 0;
    glm::vec4 color{1};

    bool operator==(const ColorRun&) const = default;
};

/// Text to show, with the colours its tags asked for. The text holds no markup of any kind.
struct RichText {
    std::string text;
    std::vector<ColorRun> runs;

    bool operator==(const RichText&) const = default;
};

/// Reads the game's own colour tags, `<color=#ffb020>`, `<COLOR=#ffb020cc>`, `<color=red>` ... `</color>`, which may
/// nest. Anything that is not a well-formed tag (an unknown colour, a stray closing tag) stays in the text as written.
RichText parseColorTags(std::string_view source);

/// Text from outside the game (a player's name, a server's message): shown exactly as written.
RichText literalText(std::string_view source);

} // namespace vorthane
