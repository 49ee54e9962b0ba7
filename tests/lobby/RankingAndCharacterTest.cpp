/*
 * Checks the ranking windows and the character page from their templates. The ranking tests count
 * the entries in the list's table, while the character tests look at the cell objects on the page,
 * since they read labels and tap them. Records that a page shows, such as a lock, are set before
 * it is opened.
 */
#include "LobbyFixture.h"
#include "data/defines/CharacterDefine.h"
#include "data/records/CharacterSaveData.h"
#include "engine/controls/ImageView.h"
#include "lobby/character/CharacterMgr.h"
#include "lobby/character/CharacterScrollViewMgr.h"
#include "lobby/ranking/RankingScrollViewMgr.h"
#include "lobby/ranking/RankingWindowMgr.h"

namespace vorthane::test {
namespace {

class RankingWindowTest : public LobbyTest {
protected:
    // Counts table entries rather than cell objects, so places scrolled out of view are included.
    static int rows(Object& window) {
        return int(window.getComponentInChildren<RankingScrollViewMgr>()->tableData.size());
    }
};

TEST_F(RankingWindowTest, EachTabShowsItsBoardsPlacesAndBackCloses) {
    Object& window = open("Templates/Lobby/Ranking/RankingWindow");
    EXPECT_EQ(rows(window), 6) << "the stage board opens first";
    tap(*window.findDescendant("PvPTab"));
    EXPECT_EQ(rows(window), 12);
    tap(*window.findDescendant("SurvivalTab"));
    EXPECT_EQ(rows(window), 2);
    // Going back to the first board must give 6 again; if tabs added rows instead of replacing
    // them, the count would have grown to 26.
    tap(*window.findDescendant("StageTab"));
    EXPECT_EQ(rows(window), 6);
    Handle<Object> handle = window.handle();
    tap(*window.findDescendant("BackButton"));
    EXPECT_FALSE(handle);

    Object& rewards = open("Templates/Lobby/Ranking/RankingRewardWindow");
    // The handle is pointed at the second window, so the last check is about that one.
    handle = rewards.handle();
    tap(*rewards.findDescendant("BackButton"));
    EXPECT_FALSE(handle);
}

class CharacterPageTest : public LobbyTest {
protected:
    // Collects the active cells only, so spare ones kept by the list do not count as characters.
    std::vector<CharacterCellMgr*> rows(Object& page) {
        std::vector<CharacterCellMgr*> found;
        for (auto& cell : page.getComponentInChildren<CharacterScrollViewMgr>()->liveCells())
            if (cell && cell->object().activeInHierarchy())
                found.push_back(dynamic_cast<CharacterCellMgr*>(cell.get()));
        return found;
    }
};

TEST_F(CharacterPageTest, TheOneCharacterIsListedWithItsPortraitAndNoLock) {
    Object& page = open("Templates/Lobby/Character/CharacterPage");
    const auto cells = rows(page);
    // Stops the test before the first cell is used if the list is empty or too long.
    ASSERT_EQ(cells.size(), 1u);
    Object& row = cells[0]->object();
    EXPECT_EQ(text(*row.findDescendant("Name")), "PLAYER_01");
    auto* icon = row.findDescendant("Icon")->getComponent<ImageView>();
    EXPECT_TRUE(icon->object().activeSelf());
    EXPECT_EQ(icon->spritePath(), "character/character00/character00");
    EXPECT_TRUE(icon->sprite()) << "the portrait sheet is loaded";
    EXPECT_FALSE(row.findDescendant("Lock")->activeSelf());
    EXPECT_FALSE(row.findDescendant("Equip")->activeSelf());
    EXPECT_TRUE(row.findDescendant("SelectedImage")->activeSelf()) << "the shown character is marked";
    EXPECT_EQ(page.getComponent<CharacterMgr>()->currentCharacterId(), 0);
    // A mark that toggled would vanish at the first press and return at the second, so it is
    // checked after each one.
    for (int press = 0; press < 2; ++press) {
        tap(*row.findDescendant("CellContent"));
        EXPECT_TRUE(row.findDescendant("SelectedImage")->activeSelf()) << "pressing the shown character keeps it";
    }
    EXPECT_EQ(text(*page.findDescendant("CharacterBoard")->findDescendant("Name")), "PLAYER_01");
}

TEST_F(CharacterPageTest, ALockedCharacterShowsTheLock) {
    // Changed before the page opens, so the row is built from a locked record.
    GlobalData::getCharacterData().getCharacterData(0)->setState(CharacterDefine::STATE_LOCK);
    Object& page = open("Templates/Lobby/Character/CharacterPage");
    const auto cells = rows(page);
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_TRUE(cells[0]->object().findDescendant("Lock")->activeSelf());
}

} // namespace
} // namespace vorthane::test
