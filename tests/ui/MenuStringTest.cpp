/*
 * Writes a small set of text files into a temporary folder and checks how MenuString finds, splits
 * and formats their lines. A lookup goes from category and language to a file, from there to a
 * line counted from 0, and then through the replacement of marks. Lines that cannot be read come
 * back as nullopt, which MenuStringLines turns into an empty string for the game data.
 */
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "ui/text/MenuStringLines.h"

namespace vorthane::test {
namespace {

// Text files as the bake writes them: CR LF between lines, unused lines empty.
class MenuStringTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        root = std::filesystem::temp_directory_path() / fmt::format("vorthane-texts-{}", ::getpid());
        std::string dialog = "Yes\r\nNo\r\n\r\n$ffb02012@Coins";
        for (int line = 4; line < 67; ++line)
            dialog += "\r\n";
        write("Dialog/01_en", dialog + "\r\nNo network.@Check and retry.");
        write("Dialog/00_kr", "예\r\n아니요");
        write("Mission/01_en", "Play %s games\r\nKill %s zombies\r\nComplete: %s");
        write("Price/01_en", "\r\nDIAMOND\r\nCOIN");
        Resources::setRoot(root);
        // Texts cached from another root would otherwise hide the files just written.
        MenuString::clearCache();
        GlobalData::reset();
    }
    void TearDown() override {
        std::filesystem::remove_all(root);
        MenuString::clearCache();
        GlobalData::reset();
    }
    void write(const std::string& path, std::string_view text) {
        std::filesystem::create_directories((root / "Text" / path).parent_path());
        // Binary mode keeps CR LF exactly as given; text mode would change the line ends on
        // Windows.
        std::ofstream(root / "Text" / (path + ".txt"), std::ios::binary) << text;
    }
    std::filesystem::path root;
};

TEST_F(MenuStringTest, LanguagesWithoutTheirOwnFileReadEnglish) {
    struct Case {
        int language;
        std::optional<std::string> line0;
    } cases[] = {{2, "Yes"}, {1, "예"}, {0, "Yes"}, {17, "Yes"}, {12, "Yes"}, {3, "Yes"}, {16, "Yes"}};
    for (const Case& c : cases)
        EXPECT_EQ(MenuString::loadText(MenuString::DIALOG, c.language, 0), c.line0) << "language " << c.language;
    EXPECT_EQ(MenuString::getFilePath(MenuString::DIALOG, 6), "Text/Dialog/06_pt_br");
    // The number in a file name is not always the language number: language 7 reads file 05.
    EXPECT_EQ(MenuString::getFilePath(MenuString::DIALOG, 7), "Text/Dialog/05_id");
    EXPECT_EQ(MenuString::getFilePath(13, 2), "") << "13 is no category";
}

TEST_F(MenuStringTest, MissingEmptyAndPastTheEndLinesReadAsNone) {
    EXPECT_EQ(MenuString::loadText(MenuString::DIALOG, 2, 2), std::nullopt) << "an unused line";
    EXPECT_EQ(MenuString::loadText(MenuString::DIALOG, 2, 68), std::nullopt) << "past the end";
    EXPECT_EQ(MenuString::loadText(MenuString::DIALOG, 1, 4), std::nullopt) << "past the end of Korean";
    EXPECT_EQ(MenuString::loadText(MenuString::GACHA, 2, 0), std::nullopt) << "no file in any language";
    EXPECT_EQ(MenuString::loadText(MenuString::DIALOG, 2, -1), std::nullopt);
}

TEST_F(MenuStringTest, MarksBecomeLineBreaksAndColours) {
    // The six hex digits after the dollar sign are the colour, so "12" is already text. The at
    // sign breaks the line, and the colour closes at the end.
    EXPECT_EQ(MenuString::loadText(MenuString::DIALOG, 2, 3), "<color=#ffb020>12\nCoins</color>");
    EXPECT_EQ(MenuString::loadSourceText(MenuString::DIALOG, 2, 3), "$ffb02012@Coins");
    EXPECT_EQ(MenuString::replaceText("a<br>b@c"), "a\nb\nc");
    EXPECT_EQ(MenuString::GetConnectNetworkString(), "No network.");
}

TEST_F(MenuStringTest, FormattersBuildTheRecurringTexts) {
    EXPECT_EQ(MenuString::getAssetString(3, 12345), "~ x 12,345");
    EXPECT_EQ(MenuString::getAssetString(2, 7), "^ x 7");
    EXPECT_EQ(MenuString::getMissionText(18, 1000), "Play 1,000 games") << "mission 18 reads line 0";
    EXPECT_EQ(MenuString::getMissionText(2, 5), "Kill 5 zombies");
    EXPECT_EQ(MenuString::getChargeTypeString(3), "COIN");
    EXPECT_EQ(MenuString::getAssetTypeNameEnglish(12), std::nullopt);
    EXPECT_EQ(MenuString::getAssetTypeNameEnglish(52), "BULLET");
}

TEST_F(MenuStringTest, TheGameDataReadsLinesByCategoryName) {
    MenuStringLines lines;
    GlobalData::getOptionData().getOptionData().setLanguage(1);
    EXPECT_EQ(lines.line("Dialog", 1), "아니요");
    EXPECT_EQ(lines.line("Dialog", 9), "");
    EXPECT_EQ(lines.line("Nonsense", 0), "");
}

} // namespace
} // namespace vorthane::test
