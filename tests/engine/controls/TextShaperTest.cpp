#include <gtest/gtest.h>

#include "engine/controls/TextShaper.h"
#include "engine/render/Image.h"

namespace vorthane {
namespace {

TextRequest request(RichText text, glm::vec2 box, TextStyle style = {}) {
    return TextRequest{std::move(text), std::move(style), box, 1};
}

// How many pixels carry some ink, and how many of those are mostly of one colour.
struct Ink {
    int painted = 0;
    int red = 0;
    int white = 0;
};

Ink countInk(const ShapedText& text) {
    Ink ink;
    for (size_t i = 0; i < text.pixels.size(); i += 4) {
        int r = text.pixels[i], g = text.pixels[i + 1], b = text.pixels[i + 2], a = text.pixels[i + 3];
        if (a < 200)
            continue;
        ++ink.painted;
        if (r > 200 && g < 60 && b < 60)
            ++ink.red;
        if (r > 200 && g > 200 && b > 200)
            ++ink.white;
    }
    return ink;
}

// Writes shaped texts one under the other, black on white, to the test's temporary folder for a person to look at.
void saveSheet(const std::vector<std::shared_ptr<const ShapedText>>& texts, const std::string& name) {
    int width = 0, height = 0;
    for (const auto& text : texts) {
        width = std::max(width, text->width);
        height += text->height;
    }
    Image sheet(width, height, {255, 255, 255, 255});
    int top = 0;
    for (const auto& text : texts) {
        for (int y = 0; y < text->height; ++y)
            for (int x = 0; x < text->width; ++x) {
                const uint8_t ink = uint8_t(255 - text->pixels[size_t(y * text->width + x) * 4 + 3]);
                sheet.setPixel(x, top + y, {ink, ink, ink, 255});
            }
        top += text->height;
    }
    sheet.savePng(testing::TempDir() + name);
}

TEST(TextShaper, EveryScriptOfTheGameHasGlyphs) {
    const char* lines[] = {
        "무기를 강화하시겠습니까?", // Korean
        "武器を強化しますか？",     // Japanese
        "要强化武器吗？",
        "要強化武器嗎？",                     // Chinese, simplified and traditional
        "क्या आप हथियार को उन्नत करना चाहते हैं?", // Hindi
        "Улучшить оружие?",                   // Russian
        "Nâng cấp vũ khí?",                   // Vietnamese
        "Upgrade the weapon? Çà déjà!",       // Latin
    };
    for (const char* line : lines) {
        auto shaped = TextShaper::shape(request(parseColorTags(line), {600, 60}));
        EXPECT_EQ(shaped->missingGlyphs, 0) << line;
        EXPECT_GT(countInk(*shaped).painted, 100) << line;
    }
    TextStyle capitals;
    capitals.font = "Bebas Neue";
    EXPECT_EQ(TextShaper::shape(request(parseColorTags("STAGE 12 - 1,250"), {600, 60}, capitals))->missingGlyphs, 0);
}

TEST(TextShaper, TheCapitalsFaceGivesWayWhereItLacksLetters) {
    TextStyle capitals;
    capitals.font = "Bebas Neue";
    auto font = [&](const char* text) {
        return TextShaper::shape(request(parseColorTags(text), {600, 60}, capitals))->font;
    };
    EXPECT_EQ(font("UPGRADE 1,250"), "Bebas Neue");
    EXPECT_EQ(font("УЛУЧШИТЬ"), "Bebas Neue");
    // Hangul comes from the fallback face beside the capitals, as it would in any face.
    EXPECT_EQ(font("LANGUAGE 언어"), "Bebas Neue");
    // Vietnamese letters are not in it: the whole text is set in the body face, not half in each.
    EXPECT_EQ(font("NÂNG CẤP VŨ KHÍ"), "Noto Sans");
    EXPECT_EQ(TextShaper::shape(request(parseColorTags("NÂNG CẤP VŨ KHÍ"), {600, 60}, capitals))->missingGlyphs, 0);
}

TEST(TextShaper, TheCapitalsFaceSpellsCapitalsInTheLanguage) {
    TextStyle capitals;
    capitals.font = "Bebas Neue";
    capitals.size = 48;
    auto pixels = [&](const char* text) {
        return TextShaper::shape(request(parseColorTags(text), {600, 64}, capitals))->pixels;
    };
    // The face draws small letters as capitals, and so would draw a Turkish i without its dot.
    TextShaper::setLanguage("tr_TR");
    EXPECT_EQ(pixels("silah ılık"), pixels("SİLAH ILIK"));
    EXPECT_NE(pixels("silah ılık"), pixels("SILAH ILIK"));
    TextShaper::setLanguage("de_DE");
    EXPECT_EQ(pixels("Straße"), pixels("STRASSE"));
    EXPECT_EQ(pixels("silah"), pixels("SILAH"));
    // The body face keeps the text as written.
    EXPECT_NE(TextShaper::shape(request(parseColorTags("Straße"), {600, 64}))->pixels,
              TextShaper::shape(request(parseColorTags("STRASSE"), {600, 64}))->pixels);
    // Where the body face stands in for the capitals face, the text is still in capitals.
    TextShaper::setLanguage("vi_VN");
    auto inBody = TextShaper::shape(request(parseColorTags("nâng cấp"), {600, 64}, capitals));
    EXPECT_EQ(inBody->font, "Noto Sans");
    EXPECT_EQ(inBody->pixels, pixels("NÂNG CẤP"));
    // Widths are measured on the text as it is set.
    TextShaper::setLanguage("de_DE");
    EXPECT_FLOAT_EQ(TextShaper::preferredWidth(parseColorTags("Straße"), capitals),
                    TextShaper::preferredWidth(parseColorTags("STRASSE"), capitals));
    TextShaper::setLanguage("en_US");
}

TEST(TextShaper, DevanagariFormsConjunctsAndReordersVowels) {
    TextStyle style;
    style.size = 40;
    auto width = [&](const char* text) { return TextShaper::preferredWidth(parseColorTags(text), style); };
    // क्ष (ka, virama, ssa) is one conjunct, narrower than a half ka followed by ssa drawn apart.
    EXPECT_LT(width("क्ष"), width("क्") + width("ष") - 2);
    // The short i is written before its consonant but stored after it: shaping must keep the pair one cluster, so
    // the pair is no wider than its parts.
    EXPECT_LE(width("कि"), width("क") + width("ि"));
    saveSheet({TextShaper::shape(request(parseColorTags("क्षत्रिय हथियार उन्नत करें"), {700, 64}, style))},
              "devanagari.png");
}

TEST(TextShaper, HanCharactersTakeTheFormsOfTheLanguage) {
    // These characters are written differently in Japan, Korea, mainland China and Taiwan.
    const char* han = "直骨次述化";
    const char* locales[] = {"ja_JP", "ko_KR", "zh_CN", "zh_TW"};
    TextStyle style;
    style.size = 48;
    std::vector<std::shared_ptr<const ShapedText>> shaped;
    for (const char* locale : locales) {
        TextShaper::setLanguage(locale);
        shaped.push_back(TextShaper::shape(request(parseColorTags(han), {320, 64}, style)));
        EXPECT_EQ(shaped.back()->missingGlyphs, 0) << locale;
    }
    TextShaper::setLanguage("en_US");
    for (size_t a = 0; a < shaped.size(); ++a)
        for (size_t b = a + 1; b < shaped.size(); ++b)
            EXPECT_NE(shaped[a]->pixels, shaped[b]->pixels) << locales[a] << " and " << locales[b] << " look alike";
    // The four forms, one under the other, for a person to compare.
    saveSheet(shaped, "han-forms.png");
}

TEST(TextShaper, ALatinWordInACjkLineKeepsTheLatinFace) {
    TextStyle style;
    style.size = 120;
    auto width = [&](const char* text, const char* font) {
        style.font = font;
        return TextShaper::preferredWidth(parseColorTags(text), style);
    };
    TextShaper::setLanguage("ja_JP");
    // The word is set in the body face as it is alone, not in the Latin letters of the Japanese face, which are
    // some 2% narrower.
    const float inLine = width("武器Waffenkammerを", "Noto Sans") - width("武器を", "Noto Sans");
    const float alone = width("Waffenkammer", "Noto Sans");
    const float japaneseFace = width("Waffenkammer", "Noto Sans CJK JP");
    TextShaper::setLanguage("en_US");
    ASSERT_GT(std::abs(alone - japaneseFace), 10);
    EXPECT_NEAR(inLine, alone, 2);
}

TEST(TextShaper, ShrinksToFitOnlyWhenAsked) {
    RichText text = parseColorTags("A rather long line of text that cannot fit");
    TextStyle style;
    style.size = 30;
    style.wrap = false;
    auto overflowing = TextShaper::shape(request(text, {200, 50}, style));
    EXPECT_TRUE(overflowing->overflows);
    EXPECT_FLOAT_EQ(overflowing->fontSize, 30);

    style.shrinkToFit = true;
    style.minSize = 4;
    auto shrunk = TextShaper::shape(request(text, {200, 50}, style));
    EXPECT_FALSE(shrunk->overflows);
    EXPECT_LT(shrunk->fontSize, 30);
    EXPECT_LE(shrunk->textBounds.width(), 200.5f);
    // A tenth of a unit larger would no longer fit, so the search found the largest size.
    EXPECT_GT(TextShaper::preferredWidth(text, {.size = shrunk->fontSize + 0.2f}), 200);

    // Text that fits keeps its size; a minimum above what fits leaves it overflowing.
    EXPECT_FLOAT_EQ(TextShaper::shape(request(parseColorTags("OK"), {200, 50}, style))->fontSize, 30);
    style.minSize = 25;
    EXPECT_TRUE(TextShaper::shape(request(text, {200, 50}, style))->overflows);
}

TEST(TextShaper, WrapsWithinTheBoxAndAligns) {
    TextStyle style;
    style.size = 20;
    RichText text = parseColorTags("one two three four five six seven eight nine ten");
    auto wrapped = TextShaper::shape(request(text, {120, 400}, style));
    EXPECT_LE(wrapped->textBounds.width(), 120.5f);
    EXPECT_GT(wrapped->textBounds.height(), 3 * 20);

    style.wrap = false;
    auto word = parseColorTags("word");
    style.horizontal = HorizontalAlign::Right;
    style.vertical = VerticalAlign::Bottom;
    auto rightBottom = TextShaper::shape(request(word, {300, 100}, style));
    EXPECT_NEAR(rightBottom->textBounds.max.x, 300, 0.5f);
    EXPECT_NEAR(rightBottom->textBounds.min.y, 0, 0.5f);
    style.horizontal = HorizontalAlign::Center;
    style.vertical = VerticalAlign::Middle;
    auto centred = TextShaper::shape(request(word, {300, 100}, style));
    EXPECT_NEAR(centred->textBounds.center().x, 150, 0.5f);
    EXPECT_NEAR(centred->textBounds.center().y, 50, 0.5f);
}

TEST(TextShaper, ColourTagsPaintTheirRun) {
    TextStyle style;
    style.size = 40;
    auto plain = countInk(*TextShaper::shape(request(parseColorTags("HHHH"), {400, 60}, style)));
    EXPECT_EQ(plain.red, 0);
    EXPECT_GT(plain.white, 0);
    auto tagged =
        countInk(*TextShaper::shape(request(parseColorTags("HH<color=#FF0000>HH</color>"), {400, 60}, style)));
    EXPECT_GT(tagged.red, plain.white / 4);
    EXPECT_GT(tagged.white, plain.white / 4);
}

TEST(TextShaper, OutsideTextIsNeverMarkup) {
    TextStyle style;
    style.wrap = false;
    const char* hostile = "<b>x</b> &amp; <span size='99999'>y</span> <color=red>z";
    auto shaped = TextShaper::shape(request(literalText(hostile), {2000, 60}, style));
    EXPECT_EQ(shaped->missingGlyphs, 0);
    // Every character is drawn: as wide as the whole string, and no red anywhere.
    EXPECT_NEAR(shaped->textBounds.width(), TextShaper::preferredWidth(literalText(hostile), style), 1);
    EXPECT_GT(shaped->textBounds.width(), 3 * TextShaper::preferredWidth(literalText("x & y z"), style));
    EXPECT_EQ(countInk(*shaped).red, 0);
    EXPECT_LT(shaped->textBounds.height(), 60);
}

TEST(TextShaper, AnyLengthOfOutsideTextStaysWithinATexture) {
    TextStyle style;
    style.wrap = false;
    std::string flood(200000, 'W');
    auto shaped = TextShaper::shape(request(literalText(flood), {300, 40}, style));
    EXPECT_TRUE(shaped->overflows);
    EXPECT_LE(shaped->width, 4096);
    EXPECT_EQ(shaped->pixels.size(), size_t(shaped->width) * size_t(shaped->height) * 4);
}

TEST(TextShaper, OutlineSurroundsTheText) {
    TextStyle style;
    style.size = 40;
    style.color = {1, 1, 1};
    auto bare = TextShaper::shape(request(parseColorTags("O"), {100, 60}, style));
    style.outlineWidth = 3;
    style.outlineColor = {1, 0, 0, 1};
    auto outlined = TextShaper::shape(request(parseColorTags("O"), {100, 60}, style));
    Ink ink = countInk(*outlined);
    EXPECT_GT(ink.red, 50);
    EXPECT_GT(ink.white, 10);
    EXPECT_GT(outlined->bounds.width(), bare->bounds.width() + 4);
}

TEST(TextShaper, IconsTakeTheirCharactersPlace) {
    auto icons = std::make_shared<IconMap>(IconMap{{U'~', {"Common/coin", 1, 1}}, {U'^', {"Common/diamond", 2, 1}}});
    TextStyle style;
    style.size = 30;
    style.wrap = false;
    style.icons = icons;
    auto shaped = TextShaper::shape(request(parseColorTags("~1,200 ^5"), {400, 50}, style));
    ASSERT_EQ(shaped->icons.size(), 2u);
    EXPECT_EQ(shaped->icons[0].sprite, "Common/coin");
    EXPECT_NEAR(shaped->icons[0].rect.min.x, 0, 0.5f);
    EXPECT_NEAR(shaped->icons[0].rect.height(), 30, 0.5f);
    EXPECT_NEAR(shaped->icons[0].rect.width(), 30, 0.5f);
    EXPECT_NEAR(shaped->icons[1].rect.width(), 60, 0.5f);
    EXPECT_GT(shaped->icons[1].rect.min.x, shaped->icons[0].rect.max.x + 40);
    // Labels without a map show the characters themselves.
    style.icons = nullptr;
    EXPECT_TRUE(TextShaper::shape(request(parseColorTags("~1,200"), {400, 50}, style))->icons.empty());
}

TEST(TextShaper, UnchangedTextIsShapedOnce) {
    TextShaper::clearCache();
    auto request1 = request(parseColorTags("Cached <color=red>line</color>"), {300, 40});
    int64_t before = TextShaper::shapeCount();
    auto first = TextShaper::shape(request1);
    auto second = TextShaper::shape(request1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(TextShaper::shapeCount(), before + 1);
    // Any change that alters the pixels shapes anew.
    auto moved = request1;
    moved.pixelScale = 1.5f;
    EXPECT_NE(TextShaper::shape(moved), first);
    EXPECT_EQ(TextShaper::shapeCount(), before + 2);
}

TEST(TextShaper, RasterisesAtTheScreensResolution) {
    TextStyle style;
    style.size = 20;
    auto base = request(parseColorTags("Sharp"), {200, 50}, style);
    auto one = TextShaper::shape(base);
    base.pixelScale = 2;
    auto two = TextShaper::shape(base);
    EXPECT_NEAR(two->width, one->width * 2, 4);
    EXPECT_NEAR(two->textBounds.width(), one->textBounds.width(), 1);
}

} // namespace
} // namespace vorthane
