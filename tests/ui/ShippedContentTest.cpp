/*
 * Checks the baked resources against the numbers and names that calling code asks for: English
 * text lines by category, and sprites by sheet path and name. The fixture moves the resource root
 * from the test fixtures to VORTHANE_RESOURCES and empties the caches, so lookups read the baked
 * files. One test walks a table of line numbers with the placeholders they must hold, two compare
 * finished sentences word for word, and the last takes paths and names from SpriteMgr and looks
 * them up through SpriteSheetManager.
 */
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/controls/SpriteSheets.h"
#include "engine/resources/Resources.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane::test {
namespace {

// The baked game content that the lobby's code looks up by number and name.
class ShippedContentTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The base set-up has just pointed the root at FIXTURES, so this has to follow it. The
        // caches are emptied after the switch, or a text or sheet read under the old root could
        // answer for the baked one.
        Resources::setRoot(VORTHANE_RESOURCES);
        Resources::clearCache();
        MenuString::clearCache();
        // The base set-up leaves this cache alone, so a sheet that another test loaded under the
        // same short name would otherwise still be found.
        SpriteSheets::clear();
        SpriteSheetManager::clear();
    }
    void TearDown() override {
        // Baked sheets and texts are dropped here so that they do not outlive the test.
        SpriteSheetManager::clear();
        MenuString::clearCache();
        UiTest::TearDown();
    }

    // Loads the sheet before asking for the sprite, because a sprite of a sheet that is not loaded
    // is not found.
    static void expectSprite(const std::optional<std::string>& path, const std::optional<std::string>& name) {
        // Guards the dereferences below. It leaves only this helper, so the caller's loop goes on
        // with its next id.
        ASSERT_TRUE(path && name);
        SpriteSheetManager::Load(*path);
        EXPECT_TRUE(SpriteSheetManager::GetSpriteByName(*path, *name)) << *path << " " << *name;
    }
};

// A group of line numbers in one category that share the same demands. With `needs` left empty, a
// line only has to exist and hold some text.
struct Lines {
    int category;
    std::vector<int> lines;
    // What every one of these lines must hold for its caller to fill or cut it.
    std::vector<std::string> needs = {};
};

// A line may stand in several rows and must satisfy all of them: CARD 0 is in the "%d" row and
// again in `cardLines`, which only asks that it is written.
TEST_F(ShippedContentTest, EveryLineTheLobbyLooksUpIsWritten) {
    std::vector<int> cardLines{0};
    for (int id = 2; id <= 49; ++id)
        cardLines.push_back(id);
    std::vector<int> missionLines;
    for (int line = 0; line <= 29; ++line)
        if (line != 17 && line != 28)
            missionLines.push_back(line);
    std::vector<int> nickNames;
    for (int line = 20; line <= 39; ++line)
        nickNames.push_back(line);
    std::vector<int> itemLines;
    for (int line = 0; line <= 26; ++line)
        itemLines.push_back(line);

    // The needs are plain substrings, not patterns. "%.2f%" is therefore also found in a text that
    // holds "%.2f%%", and "@" in one that holds "@@". Their order within the text is not checked.
    const std::vector<Lines> table{
        {MenuString::PRICE, {1, 2, 4, 13, 14, 15, 20, 21}},
        {MenuString::CARD, {0, 5, 7, 8, 9, 10, 11}, {"%d"}},
        {MenuString::CARD, {2, 3, 4, 6, 12, 13, 20, 31, 42, 49}, {"%.2f%"}},
        {MenuString::CARD, cardLines},
        {MenuString::WEAPON, {0, 1, 2, 7}, {"%d", "(%d/%d)"}},
        {MenuString::WEAPON, {3, 5, 19}, {"*00", "*01", "*02", "*03"}},
        {MenuString::WEAPON, nickNames},
        {MenuString::ITEM, itemLines},
        {MenuString::ITEM, {0, 1, 2}, {"{0}"}},
        {MenuString::ITEM, {10, 12, 14}, {"*00"}},
        {MenuString::DIALOG,
         {0, 1, 4, 6, 8, 9, 11, 14, 16, 33, 34, 35, 36, 39, 40, 44, 59, 65, 72, 73, 80, 81, 82, 83}},
        {MenuString::DIALOG, {12}, {"*00"}},
        {MenuString::DIALOG, {77}},
        {MenuString::DIALOG, {19, 67}, {"@"}},
        {MenuString::DIALOG, {20, 30, 31}, {"@@"}},
        {MenuString::DIALOG, {21, 23}, {"@@["}},
        {MenuString::DIALOG, {22, 43}, {"*00", "*01"}},
        {MenuString::DIALOG, {27}, {"*00", "*01", "@@"}},
        {MenuString::DIALOG, {24, 25, 64}, {"%s"}},
        {MenuString::DIALOG, {32}, {"%d %%"}},
        {MenuString::STAGE, {3}, {"%d"}},
        {MenuString::STAGE, {4}},
        {MenuString::GAME, {0, 1}},
        {MenuString::MISSION, missionLines, {"%s"}},
        {MenuString::MISSION, {28}, {"%s"}},
        {MenuString::MAIL, {3, 4, 8, 9, 11, 26}},
        {MenuString::MAIL, {16, 17, 18, 19}, {"%d"}},
        {MenuString::MAIL, {20, 23}, {"*00", "*01"}},
        {MenuString::GACHA, {0, 1}, {"@@"}},
        {MenuString::GACHA, {3}, {"%d"}},
        {MenuString::BOSS, {0, 3, 4}},
        {MenuString::BOSS, {1, 2}, {"{0}"}},
        {MenuString::CARDWINDOW, {2}},
        {MenuString::REWARD, {0}, {"*00", "*01", "*02"}},
        {MenuString::ATTENDANCE, {0, 3}, {"*00"}},
        {MenuString::OPTION, {0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 32, 33, 34, 35, 37, 38, 39, 40}},
        {MenuString::OPTION, {8}, {"%s"}},
        {MenuString::OPTION, {13}, {"{0}", "{1}", "{2}", "{3}", "{4}"}},
        {MenuString::OPTION, {14, 15}},
        {MenuString::BONUS, {0}, {"{0}"}},
        {MenuString::BONUS, {1}},
        {MenuString::TUTORIAL, {1, 3, 10, 11, 12, 13, 14, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33}},
        {MenuString::TUTORIAL, {0}, {"*00"}},
        {MenuString::TUTORIAL, {21}, {"{0}"}},
        {MenuString::NOTIFICATION, {0, 1}},
    };
    for (const Lines& lines : table)
        for (int line : lines.lines) {
            SCOPED_TRACE(std::string(MenuString::categoryFolder(lines.category)) + std::to_string(line));
            const auto text = MenuString::loadSourceText(lines.category, MenuString::ENGLISH, line);
            // Ends the whole test at the first absent or empty line, since there is no text to
            // search. A missing placeholder is only recorded, so one run can list several.
            ASSERT_TRUE(text && !text->empty());
            for (const std::string& need : lines.needs)
                EXPECT_NE(text->find(need), std::string::npos) << *text << " lacks " << need;
        }
}

TEST_F(ShippedContentTest, FormattedTextsReadAsEnglish) {
    EXPECT_EQ(MenuString::getMissionText(1, 10), "Play 10 stages");
    // The count is grouped in thousands, so 1000000 must come out as 1,000,000.
    EXPECT_EQ(MenuString::getMissionText(23, 1000000), "Kill 1,000,000 zombies");
    // The second argument is the progress and the third the goal: 12 and 65 give "(12/65)", and
    // the goal appears again in the sentence.
    EXPECT_EQ(MenuString::getUnlockString(4, 12, 65), "Reach account level 65 to unlock (12/65)");
    EXPECT_EQ(MenuString::getUnlockString(7, 3, 10), "Own 10 cards of class B or higher to unlock (3/10)");
    EXPECT_EQ(MenuString::getCardText(2, 0, 1), "+5.00% points in every battle");
    EXPECT_EQ(MenuString::getCardText(13, 0, 1), "Pistols reload 15.00% faster");
    EXPECT_EQ(MenuString::GetConnectNetworkString(), "No network connection.");
}

// Counts of one are common (a daily grenade, the first new stage, one weapon at level 9): the lines that take a count
// that can be 1 must read as well with it as with more.
TEST_F(ShippedContentTest, CountsOfOneReadAsEnglish) {
    // The number stands after a colon, so the noun keeps one form whatever the count.
    EXPECT_EQ(MenuString::getCardText(7, 0, 1), "Daily grenades: 1");
    EXPECT_EQ(MenuString::getMissionText(7, 1), "Earn rank S on new stages: 1");
    EXPECT_EQ(MenuString::getMissionText(28, 1), "Bring weapons to level 9: 1");
}

TEST_F(ShippedContentTest, EverySpriteTheLobbyLooksUpIsDrawn) {
    for (int classLevel = 0; classLevel <= 4; ++classLevel) {
        SCOPED_TRACE(classLevel);
        expectSprite(SpriteMgr::getCardClassPath(classLevel), SpriteMgr::getCardClassName(classLevel));
        expectSprite(SpriteMgr::getCardFramePath(classLevel), SpriteMgr::getCardFrameName(classLevel));
        // The back is looked up in the sheet of the class's frame, so both drawings must lie in
        // the same sheet.
        expectSprite(SpriteMgr::getCardFramePath(classLevel), SpriteMgr::getCardBackName(classLevel));
    }
    for (int cardId = 1; cardId <= 50; ++cardId)
        expectSprite(SpriteMgr::getCardContentPath(cardId), SpriteMgr::getCardContentName(cardId));
    // This list and the next differ on purpose of coverage: 12 has an asset sprite but no present
    // card, and 52 has a present card but no asset sprite.
    for (int assetType : {2, 3, 4, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
        expectSprite(SpriteMgr::getAssetPath(assetType), SpriteMgr::getAssetName(assetType));
    for (int assetType : {2, 3, 11, 13, 17, 18, 19, 52})
        expectSprite(SpriteMgr::getPresentCardPath(assetType), SpriteMgr::getPresentCardName(assetType));
    // Ids 0 to 19 are the full range with a sprite name; 20 has none.
    for (int weaponId = 0; weaponId < 20; ++weaponId)
        expectSprite(SpriteMgr::getWeaponSpritePath(weaponId), SpriteMgr::getWeaponSpriteName(weaponId));
    for (int rank = 1; rank <= 5; ++rank)
        expectSprite(SpriteMgr::getRankPath(rank), SpriteMgr::getRankName(rank));
    for (int type = 1; type <= 3; ++type)
        expectSprite(SpriteMgr::getMissionMarkPath(type), SpriteMgr::getMissionMarkName(type));
    expectSprite(SpriteMgr::getAchievementButtonPath(), SpriteMgr::getAchievementButtonName());
    expectSprite(SpriteMgr::getLeaderboardButtonPath(), SpriteMgr::getLeaderboardButtonName());
    expectSprite(SpriteMgr::GetCountryFlagPath("KR"), SpriteMgr::GetCountryFlagName("KR"));
    EXPECT_EQ(SpriteMgr::GetFlagName("KR"), "kr");
}

} // namespace
} // namespace vorthane::test
