#include "bake/texts/TextBaker.h"

#include "bake/BakeFixture.h"

namespace vorthane::bake {
namespace {

constexpr std::string_view ENGLISH = R"toml([Dialog]
2 = "Buy *00 for *01?@@[Deck full]"
4 = "Kills (%d/%d)"
5 = "At %d %% durability, +%.2f%% damage"

[Battle]
1 = "Leave?<br>Progress is lost."

[notes.Dialog]
2 = "*00 is the weapon, *01 the price."
)toml";

class TextBakerTest : public BakeFixture {};

TEST_F(TextBakerTest, WritesOneCrLfFileACategoryWithUnusedLinesEmpty) {
    write("texts/en.toml", ENGLISH);
    write("texts/ru.toml", R"toml([Dialog]
2 = "Купить *00 за *01?@@[Колода полна]"
4 = "Убийства (%d/%d)"
5 = "Прочность %d %%, урон +%.2f%%"
[Battle]
1 = "Уйти?<br>Прогресс будет потерян."
)toml");
    ASSERT_EQ(bake(planTexts), std::vector<std::string>{});
    EXPECT_EQ(resource("Text/Dialog/01_en.txt"),
              "\r\n\r\nBuy *00 for *01?@@[Deck full]\r\n\r\nKills (%d/%d)\r\nAt %d %% durability, +%.2f%% damage");
    EXPECT_EQ(resource("Text/EN/Game_EN.txt"), "\r\nLeave?<br>Progress is lost.");
    EXPECT_EQ(resource("Text/Dialog/15_ru.txt"),
              "\r\n\r\nКупить *00 за *01?@@[Колода полна]\r\n\r\nУбийства (%d/%d)\r\nПрочность %d %%, урон +%.2f%%");
    EXPECT_EQ(resource("Text/RU/Game_RU.txt"), "\r\nУйти?<br>Прогресс будет потерян.");
}

TEST_F(TextBakerTest, RefusesATranslationThatDiffersFromEnglishWithItsLine) {
    struct Case {
        const char* translation;
        const char* error;
    };
    const Case cases[] = {
        // A missing line is reported at its category.
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@@[Voll]\"\n[Battle]\n1 = \"Gehen?\"\n",
         "texts/de.toml:1: [Dialog] lacks line 4"},
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@@[Voll]\"\n4 = \"Kills (%d/%d)\"\n5 = \"%d %% +%.2f%%\"\n6 = "
         "\"extra\"\n[Battle]\n1 = \"x\"\n",
         "texts/de.toml:5: [Dialog] 6: English has no such line"},
        {"[Dialog]\n2 = \"%s für *01 kaufen?@@[Voll]\"\n4 = \"Kills (%d/%d)\"\n5 = \"%d %% +%.2f%%\"\n[Battle]\n1 = "
         "\"x\"\n",
         "texts/de.toml:2: [Dialog] 2 fills in %s *01, English *00 *01"},
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@[Voll]\"\n4 = \"Kills (%d/%d)\"\n5 = \"%d %% +%.2f%%\"\n[Battle]\n1 = "
         "\"x\"\n",
         "texts/de.toml:2: [Dialog] 2 has the marks \"@\""},
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@@[Voll]\"\n4 = \"Kills %d/%d\"\n5 = \"%d %% +%.2f%%\"\n[Battle]\n1 = "
         "\"x\"\n",
         "texts/de.toml:3: [Dialog] 4 fills in %d %d, English (%d/%d)"},
        {"[Dialog]\n2 = \"*00 für *01 (kaufen)?@@[Voll]\"\n4 = \"Kills (%d/%d)\"\n5 = \"%d %% +%.2f%%\"\n[Battle]\n1 = "
         "\"x\"\n",
         "texts/de.toml:2: [Dialog] 2 has the marks \"( @@[\""},
        // The repair question fills "%d %%" as one piece; a card keeps the percent sign after "%.2f%".
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@@[Voll]\"\n4 = \"Kills (%d/%d)\"\n5 = \"%d%% +%.2f%%\"\n[Battle]\n1 = "
         "\"x\"\n",
         "texts/de.toml:4: [Dialog] 5 fills in %.2f%% %d, English %.2f%% %d %%"},
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@@[Voll]\"\n4 = \"Kills (%d/%d)\"\n5 = \"%d %% +%.2f% \"\n[Battle]\n1 = "
         "\"x\"\n",
         "texts/de.toml:4: [Dialog] 5 fills in %.2f% %d %%, English %.2f%% %d %%"},
        {"[Dialog]\n2 = \"\"\n4 = \"Kills (%d/%d)\"\n5 = \"%d %% +%.2f%%\"\n[Battle]\n1 = \"x\"\n",
         "texts/de.toml:2: [Dialog] 2 is empty"},
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@@[Voll]\"\n4 = \"Kills (%d/%d)\"\n5 = \"%d %% +%.2f%%\"\n",
         "texts/de.toml:1: [Battle] lacks line 1"},
        {"[Dialgo]\n2 = \"x\"\n", "texts/de.toml:1: 'Dialgo' is no category of texts"},
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@@[Voll]\"\nfour = \"x\"\n",
         "texts/de.toml:3: 'four' is not a line number"},
        {"[Dialog]\n2 = \"*00 für *01 kaufen?@@[Voll]\n", "texts/de.toml:2: "},
    };
    write("texts/en.toml", ENGLISH);
    for (const Case& test : cases) {
        write("texts/de.toml", test.translation);
        expectOneError(planTexts, test.error, test.translation);
    }
}

TEST_F(TextBakerTest, LetsATranslationReorderPlaceholdersAndBreakWithBr) {
    write("texts/en.toml", ENGLISH);
    write("texts/ja.toml", R"toml([Dialog]
2 = "*01で<br>*00を買いますか？@@[満杯]"
4 = "撃破 (%d/%d)"
5 = "耐久度 %d %%、ダメージ +%.2f%%"
[Battle]
1 = "退出しますか？"
)toml");
    EXPECT_EQ(bake(planTexts), std::vector<std::string>{});
}

TEST_F(TextBakerTest, RefusesAStaleNoteAndAFileOfNoLanguage) {
    std::string english(ENGLISH);
    english.append("[notes.Battle]\n7 = \"gone\"\n");
    write("texts/en.toml", english);
    write("texts/klingon.toml", "[Battle]\n1 = \"x\"\n");
    std::vector<std::string> errors = bake(planTexts);
    std::sort(errors.begin(), errors.end());
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[0].starts_with("texts/en.toml:12: a note for line 7")) << errors[0];
    EXPECT_TRUE(errors[1].starts_with("texts/klingon.toml: is named after no language")) << errors[1];
}

TEST(TextMarks, CountsCutsInOrderAndPlaceholdersAsASet) {
    const TextMarks marks = TextMarks::of("*01 (x) @@[ %.2f% @ @@ *00 (%d/%d) %d %% %.2f%%");
    EXPECT_EQ(marks.placeholders, (std::vector<std::string>{"%.2f%", "%.2f%%", "%d %%", "(%d/%d)", "*00", "*01"}));
    EXPECT_EQ(marks.cuts, (std::vector<std::string>{"(", "@@[", "@", "@@", "("}));
}

} // namespace
} // namespace vorthane::bake
