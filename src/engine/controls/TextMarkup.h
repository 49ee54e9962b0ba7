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

/// The text in capitals by the rules of a language ("tr-TR", "de"), its colours on the same letters: Turkish and
/// Azerbaijani i becomes İ (and ı becomes I), ß becomes SS, and letters outside `keep` (the characters a label draws
/// as pictures) change whatever the language. Bytes that are not UTF-8 stay as they are.
RichText toCapitals(const RichText& text, std::string_view language, const std::u32string& keep = {});

} // namespace vorthane
