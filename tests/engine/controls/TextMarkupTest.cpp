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

TEST(Colors, ParseContentColours) {
    EXPECT_EQ(parseColor("#232a35"), glm::vec4(0x23 / 255.f, 0x2a / 255.f, 0x35 / 255.f, 1));
    EXPECT_EQ(parseColor("CYAN"), glm::vec4(0, 1, 1, 1));
    EXPECT_FALSE(parseColor("#red"));
    EXPECT_FALSE(parseColor(""));
    EXPECT_FALSE(parseColor("#ggg000"));
}

} // namespace
} // namespace vorthane
