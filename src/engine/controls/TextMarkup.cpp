#include "engine/controls/TextMarkup.h"

#include <optional>

#include <glib.h>

#include "engine/controls/Color.h"

namespace vorthane {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

struct OpenTag {
    size_t length;
    glm::vec4 color;
};

// An opening tag at the start of `text`, when there is a well-formed one.
std::optional<OpenTag> openingTag(std::string_view text) {
    constexpr std::string_view kOpen = "<color=";
    if (!startsWithNoCase(text, kOpen))
        return std::nullopt;
    size_t close = text.find('>', kOpen.size());
    if (close == std::string_view::npos)
        return std::nullopt;
    std::string_view value = text.substr(kOpen.size(), close - kOpen.size());
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    auto color = parseColor(value);
    if (!color)
        return std::nullopt;
    return OpenTag{close + 1, *color};
}

} // namespace

RichText parseColorTags(std::string_view source) {
    constexpr std::string_view kClose = "</color>";
    RichText result;
    result.text.reserve(source.size());
    struct Open {
        size_t begin;
        glm::vec4 color;
    };
    std::vector<Open> open;
    // Runs are emitted flat: each change of the innermost colour ends one run and may begin another.
    auto closeRun = [&](size_t end) {
        if (!open.empty() && end > open.back().begin)
            result.runs.push_back({open.back().begin, end, open.back().color});
    };
    size_t i = 0;
    while (i < source.size()) {
        std::string_view rest = source.substr(i);
        if (rest.front() == '<') {
            if (auto tag = openingTag(rest)) {
                closeRun(result.text.size());
                open.push_back({result.text.size(), tag->color});
                i += tag->length;
                continue;
            }
            if (!open.empty() && startsWithNoCase(rest, kClose)) {
                closeRun(result.text.size());
                open.pop_back();
                if (!open.empty())
                    open.back().begin = result.text.size();
                i += kClose.size();
                continue;
            }
        }
        result.text.push_back(source[i]);
        ++i;
    }
    // A tag left open colours the text to its end.
    closeRun(result.text.size());
    return result;
}

RichText literalText(std::string_view source) {
    return RichText{std::string(source), {}};
}

RichText toCapitals(const RichText& text, std::string_view language, const std::u32string& keep) {
    const bool turkic = language.starts_with("tr") || language.starts_with("az");
    const std::string& source = text.text;
    RichText result;
    result.text.reserve(source.size() + source.size() / 8);
    // Where each byte of the source begins in the result, so that the colour runs follow their letters.
    std::vector<size_t> moved(source.size() + 1, 0);
    size_t i = 0;
    while (i < source.size()) {
        moved[i] = result.text.size();
        const char* at = source.data() + i;
        gunichar code = g_utf8_get_char_validated(at, gssize(source.size() - i));
        if (code == gunichar(-1) || code == gunichar(-2)) {
            result.text.push_back(source[i]);
            ++i;
            continue;
        }
        const size_t length = size_t(g_utf8_next_char(at) - at);
        for (size_t k = 1; k < length; ++k)
            moved[i + k] = result.text.size();
        char buffer[8];
        if (code == 0 || keep.find(char32_t(code)) != std::u32string::npos) {
            result.text.append(at, length);
        } else if (code == 'i') {
            // Decided here rather than by the process's locale, which need not be the game's language.
            result.text += turkic ? "\u0130" : "I";
        } else if (code == 0x00df) {
            result.text += "SS";
        } else {
            // The full mapping of one letter, which may give more than one (the ligature ﬁ gives FI).
            const int single = g_unichar_to_utf8(code, buffer);
            gchar* upper = g_utf8_strup(buffer, single);
            result.text += upper;
            g_free(upper);
        }
        i += length;
    }
    moved[source.size()] = result.text.size();
    for (const ColorRun& run : text.runs)
        result.runs.push_back(
            {moved[std::min(run.begin, source.size())], moved[std::min(run.end, source.size())], run.color});
    return result;
}

} // namespace vorthane
