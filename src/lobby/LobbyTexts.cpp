/*
 * Fills marks in a text and cuts a text at a marker.
 */
#include "lobby/LobbyTexts.h"

namespace vorthane::lobbyText {

std::string fill(std::string text, std::initializer_list<std::pair<std::string_view, std::string_view>> marks) {
    // The search resumes behind the inserted text, so a replacement that contains its own mark
    // can't loop. Later marks do search what earlier ones inserted.
    for (const auto& [mark, with] : marks)
        for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
            text.replace(at, mark.size(), with);
    return text;
}

std::string before(const std::string& text, std::string_view marker) {
    // A missing marker gives npos, and substr then returns the whole text.
    return text.substr(0, text.find(marker));
}

} // namespace vorthane::lobbyText
