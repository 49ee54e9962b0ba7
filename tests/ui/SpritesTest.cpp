/*
 * Checks how ids turn into sheet paths and sprite names, which needs no files, and then how loaded
 * sheets are kept and freed. The second part writes a resource folder holding a single flag and
 * follows its sheet through load, repeated load, removal and release. A sprite shares ownership of
 * its sheet, so the sheet can outlive its entry in SpriteSheetManager.
 */
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/controls/SpriteSheets.h"
#include "engine/render/Image.h"
#include "ui/sprites/SpriteMgr.h"

namespace vorthane::test {
namespace {

TEST(SpriteMgr, PathsAndNamesFollowTheSheetLayout) {
    // Ids 8 and 50 both open a sheet, cards4 and cards11: 42 ids over seven sheets, which fits six
    // to a sheet. Id 1 sits apart, at index 4 of cards2.
    EXPECT_EQ(SpriteMgr::getCardContentPath(8), "Sprites/cards/cards4");
    EXPECT_EQ(SpriteMgr::getCardContentName(8), "cards4_0");
    EXPECT_EQ(SpriteMgr::getCardContentPath(50), "Sprites/cards/cards11");
    EXPECT_EQ(SpriteMgr::getCardContentName(50), "cards11_0");
    EXPECT_EQ(SpriteMgr::getCardContentPath(1), "Sprites/cards/cards2");
    EXPECT_EQ(SpriteMgr::getCardContentName(1), "cards2_4");
    EXPECT_EQ(SpriteMgr::getCardContentPath(51), std::nullopt);
    EXPECT_EQ(SpriteMgr::getCardClassName(0), "cardclass_4");
    // Class 9 lies outside 0 to 4 and still gets a name, whereas a card id out of range gives
    // none.
    EXPECT_EQ(SpriteMgr::getCardClassName(9), "cardclass_0");
    EXPECT_EQ(SpriteMgr::getCardFramePath(2), "Sprites/cards/cards1");
    EXPECT_EQ(SpriteMgr::getCardFrameName(1), "cards2_0");
    EXPECT_EQ(SpriteMgr::getCardBackName(4), "cards1_1");
    EXPECT_EQ(SpriteMgr::getAssetPath(3), "Sprites/asset/coin");
    EXPECT_EQ(SpriteMgr::getAssetPath(17), "Sprites/presentcards/presentcard");
    EXPECT_EQ(SpriteMgr::getAssetPath(52), std::nullopt);
    EXPECT_EQ(SpriteMgr::getPresentCardPath(52), "Sprites/presentcards/presentcard");
    EXPECT_EQ(SpriteMgr::getPresentCardName(52), "presentcard_3");
    EXPECT_EQ(SpriteMgr::getPresentCardName(12), std::nullopt);
    EXPECT_EQ(SpriteMgr::getRankPath(5), "Sprites/rank/small_rank_s");
    EXPECT_EQ(SpriteMgr::getWeaponSpritePath(11), "Sprites/gun/IZH-43");
    EXPECT_EQ(SpriteMgr::getWeaponSpriteName(20), std::nullopt);
    EXPECT_EQ(SpriteMgr::getMissionMarkName(3), "mark_2");
}

class SpriteCacheTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The process id keeps test programs that run at the same time out of each other's folder.
        root = std::filesystem::temp_directory_path() / fmt::format("vorthane-sprites-{}", ::getpid());
        std::filesystem::create_directories(root / "Sprites/country");
        ASSERT_TRUE(Image(16, 8, {255, 255, 255, 255}).savePng(root / "Sprites/country/kr.png"));
        // The temporary stream closes at the end of this statement, so the description is fully
        // written before a sheet is loaded.
        std::ofstream(root / "Sprites/country/kr.json") << R"({"image": "kr.png", "width": 16, "height": 8,
            "scale": 1, "sprites": {"kr": {"x": 0, "y": 0, "width": 16, "height": 8,
            "border": {"left": 0, "top": 0, "right": 0, "bottom": 0}, "pivot": {"x": 0.5, "y": 0.5}}}})";
        Resources::setRoot(root);
        SpriteSheets::clear();
    }
    void TearDown() override {
        UiTest::TearDown();
        SpriteSheets::clear();
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

TEST_F(SpriteCacheTest, SheetsLoadOnceReleaseAndFindFlags) {
    EXPECT_FALSE(SpriteSheetManager::GetSpriteByName("Sprites/country/kr", "kr")) << "not loaded yet";
    SpriteMgr::LoadCountryFlag("KR");
    const Sprite* first = SpriteSheetManager::GetSpriteByName("Sprites/country/kr", "kr");
    ASSERT_TRUE(first);
    SpriteMgr::LoadCountryFlag("KR");
    // The same pointer comes back, so a repeated load does not replace the entry and earlier
    // pointers stay usable.
    EXPECT_EQ(SpriteSheetManager::GetSpriteByName("Sprites/country/kr", "kr"), first) << "the first one stays";
    // Released, the sheet lives on only as long as something still shows it.
    std::weak_ptr<const SpriteSheet> sheet = first->sheet;
    // The copy holds its own share of the sheet, so it keeps the sheet alive once the entry is
    // removed.
    Sprite shown = *first;
    // Loaded as "KR" and removed as "kr": both spellings lead to the same entry.
    SpriteMgr::RemoveCountryFlag("kr");
    EXPECT_FALSE(SpriteSheetManager::GetSpriteByName("Sprites/country/kr", "kr"));
    // SpriteSheets names the sheet without the leading "Sprites/" that SpriteSheetManager uses.
    EXPECT_EQ(SpriteSheets::sheet("country/kr"), shown.sheet) << "a shown sheet is found again, not loaded twice";
    SpriteSheets::release("country/kr");
    shown = {};
    EXPECT_TRUE(sheet.expired()) << "nothing shows the released sheet, so it is freed";
    EXPECT_EQ(SpriteMgr::GetFlagName("KR"), "kr");
    EXPECT_EQ(SpriteMgr::GetFlagName("ZZ"), "unknown");
    SpriteSheetManager::Load("Sprites/country/zz");
    // A true result means that a load was tried, not that the sheet has sprites.
    EXPECT_TRUE(SpriteSheetManager::isLoaded("Sprites/country/zz")) << "a missing sheet leaves an empty entry";
    EXPECT_FALSE(SpriteSheetManager::GetSpriteByName("Sprites/country/zz", "zz"));
}

} // namespace
} // namespace vorthane::test
