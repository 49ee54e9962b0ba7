/*
 * Runs tables of input and expected output through the colour tag parser, the capitals conversion
 * and the colour parser. A RichText is plain text plus colour runs, and each run is a half-open
 * range counted in bytes of UTF-8, so a change of the text's length has to move the runs with it.
 */
#include <gtest/gtest.h>

#include "engine/controls/Color.h"
#include "engine/controls/TextMarkup.h"

namespace vorthane {
namespace {

const glm::vec4 kRed{1, 0, 0, 1};
const glm::vec4 kAmber{1, 176.f / 255, 32.f / 255, 1};

TEST(ColorTags, ReadTagsInAnyCaseWithHexOrName) {
    struct Case {
        const char* source;
        RichText expected;
    };
    // Offsets count the text after the tags are taken out. In the Korean case the first word and
    // the space take 3 + 3 + 1 = 7 bytes and the red word 6, giving 7 to 13. Nested tags give runs
    // that do not overlap: the outer colour stops where the inner begins and resumes after it. A
    // tag that cannot be read stays in the text together with its closing tag.
    const Case cases[] = {
        {"plain", {"plain", {}}},
        {"<color=#ff0000>Hot</color> dog", {"Hot dog", {{0, 3, kRed}}}},
        {"<COLOR=#FFB020>x</COLOR>", {"x", {{0, 1, kAmber}}}},
        {"<Color=red>a</color>b", {"ab", {{0, 1, kRed}}}},
        {"<color=ffb020>x</color>", {"x", {{0, 1, kAmber}}}},
        {"<color=#ff000080>half</color>", {"half", {{0, 4, {1, 0, 0, 128.f / 255}}}}},
        {"<color=\"red\">q</color>", {"q", {{0, 1, kRed}}}},
        {"a<color=red>b<color=#ffb020>c</color>d</color>e", {"abcde", {{1, 2, kRed}, {2, 3, kAmber}, {3, 4, kRed}}}},
        {"<color=red>open to the end", {"open to the end", {{0, 15, kRed}}}},
        {"<color=#12345>bad</color>", {"<color=#12345>bad</color>", {}}},
        {"<color=nosuch>x", {"<color=nosuch>x", {}}},
        {"stray</color> and <b>bold</b>", {"stray</color> and <b>bold</b>", {}}},
        {"<color=red></color>", {"", {}}},
        {"한글 <color=red>빨강</color>", {"한글 빨강", {{7, 13, kRed}}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseColorTags(c.source), c.expected) << c.source;
}

TEST(ColorTags, OutsideTextKeepsEveryCharacter) {
    EXPECT_EQ(literalText("<color=red>me</color> & <b>"), (RichText{"<color=red>me</color> & <b>", {}}));
}

TEST(Capitals, FollowTheLanguageAndKeepColoursOnTheirLetters) {
    struct Case {
        const char* language;
        RichText source;
        RichText expected;
    };
    // In the coloured Turkish case each i grows by a byte, so the red run moves from 3 to 5; its
    // own ı shrinks from two bytes to one, so it ends at 7 and not 8. The ß takes two bytes, as SS
    // does, which leaves the German run where it was.
    const Case cases[] = {
        {"en-US", {"Hit it", {}}, {"HIT IT", {}}},
        {"tr-TR", {"Silah yükselt: ılık", {}}, {"SİLAH YÜKSELT: ILIK", {}}},
        {"az", {"xiyar", {}}, {"XİYAR", {}}},
        {"de-DE", {"Straße ist", {}}, {"STRASSE IST", {}}},
        {"ru-RU", {"Ёлка и щит", {}}, {"ЁЛКА И ЩИТ", {}}},
        {"vi-VN", {"nâng cấp đồ", {}}, {"NÂNG CẤP ĐỒ", {}}},
        {"fr-FR", {"ﬁn", {}}, {"FIN", {}}},
        // Scripts without capitals and what is not a letter stay.
        {"ja-JP", {"武器 x2 · 12%", {}}, {"武器 X2 · 12%", {}}},
        // A colour run stays on its letters though letters before it grow (i, 1 byte, to İ, 2) or shrink (ı to I).
        {"tr-TR", {"ii aı b", {{3, 6, kRed}, {7, 8, kAmber}}}, {"İİ AI B", {{5, 7, kRed}, {8, 9, kAmber}}}},
        {"de-DE", {"ß ß", {{3, 5, kRed}}}, {"SS SS", {{3, 5, kRed}}}},
        // Bytes that are not UTF-8 pass through, and so does a character drawn as a picture.
        {"en-US", {"a\xff!", {}}, {"A\xff!", {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toCapitals(c.source, c.language), c.expected) << c.language << " " << c.source.text;
    // The last argument lists characters to leave alone, so the x stays small while the letters
    // around it change.
    EXPECT_EQ(toCapitals({"x of y", {}}, "en", U"x"), (RichText{"x OF Y", {}}));
}

TEST(Colors, ParseContentColours) {
    EXPECT_EQ(parseColor("#232a35"), glm::vec4(0x23 / 255.f, 0x2a / 255.f, 0x35 / 255.f, 1));
    EXPECT_EQ(parseColor("CYAN"), glm::vec4(0, 1, 1, 1));
    // A colour name does not count after a #, where hex digits must follow.
    EXPECT_FALSE(parseColor("#red"));
    EXPECT_FALSE(parseColor(""));
    EXPECT_FALSE(parseColor("#ggg000"));
}

} // namespace
} // namespace vorthane
