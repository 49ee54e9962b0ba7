/*
 * Tests the gunner board of the main menu: sliding through the carried guns, keeping the shown
 * index valid when a gun is put away, and the timer line under the gun's name. The board reads the
 * global weapon record, so the tests change that record and let frames or a call on the board
 * bring the view up to date. A slide takes several frames and ignores further presses until it
 * ends.
 */
#include "LobbyFixture.h"
#include "battle/RegisterBattle.h"
#include "data/records/WeaponSaveData.h"
#include "engine/physics/PhysicsSettings.h"
#include "foundation/Times.h"
#include "lobby/menu/CharacterBoardMgr.h"
#include "lobby/menu/PlayerRectMgr.h"

namespace vorthane::test {
namespace {

constexpr const char* MAIN_MENU = "Templates/Lobby/MainMenu/MainMenu";

/// The main menu's board over a new player's record, with a third gun carried.
class CharacterBoardTest : public LobbyTest {
protected:
    // Registration, physics settings and the third gun all come before the menu is opened, so the
    // board finds them when it is built.
    void SetUp() override {
        LobbyTest::SetUp();
        registerBattleComponents();
        applyPhysicsSettings(*Resources::json("Settings/Physics"));
        carry(WeaponDefine::M16);
        Object& menu = open(MAIN_MENU);
        board = menu.findDescendant("MainMenuCharacter")->getComponent<CharacterBoardMgr>();
    }
    static WeaponSaveData& weapons() { return GlobalData::getWeaponHandler(); }
    // Carrying a gun takes three steps that must agree: the owned state, the place in the equip
    // order and the equip flag. putAway undoes only the last two, so the gun stays owned.
    static void carry(int id) {
        weapons().getWeaponDataByID(id)->setState(WeaponDefine::STATE_HAVE);
        weapons().moveEquip(id);
        weapons().getWeaponDataByID(id)->setEquip(true);
    }
    static void putAway(int id) {
        weapons().moveUnequip(id);
        weapons().getWeaponDataByID(id)->setEquip(false);
    }
    // 24 frames see a slide to its end. With fewer, the next press could fall into the same slide
    // and be dropped.
    void slideRight() {
        board->moveRight();
        frame(24);
    }
    std::string weaponName() { return text(*board->object().findDescendant("WeaponNameLabel")); }

    CharacterBoardMgr* board = nullptr;
};

TEST_F(CharacterBoardTest, ThreeSlidesGoRoundTheThreeCarriedGunsAndAPressDuringASlideDoesNothing) {
    ASSERT_EQ(board->dotCount(), 3);
    const int first = board->weaponId();
    EXPECT_EQ(first, weapons().getWeaponIDByOrderIndex(0));
    ASSERT_NE(board->currentPlayer(), nullptr);
    ASSERT_NE(board->currentPlayer()->player(), nullptr) << "the gunner stands in his view";

    // No frame runs between the two presses. If both counted, the index would go 0, 2, 1; it has
    // to stop at 2.
    board->moveRight();
    board->moveRight();
    EXPECT_TRUE(board->moving());
    frame(24);
    EXPECT_FALSE(board->moving());
    EXPECT_EQ(board->weaponIndex(), 2) << "moving right wraps to the last gun, once for both presses";
    // Three more slides to the right go 2, 1, 0 and back to 2. The slide to the left then wraps
    // from 2 to 0, the gun shown first.
    slideRight();
    slideRight();
    slideRight();
    EXPECT_EQ(board->weaponIndex(), 2);
    EXPECT_NE(board->currentPlayer()->player(), nullptr);
    board->moveLeft();
    frame(24);
    EXPECT_EQ(board->weaponIndex(), 0);
    EXPECT_EQ(board->weaponId(), first);
}

TEST_F(CharacterBoardTest, PuttingAGunAwayKeepsTheShownIndexInsideTheCarriedOnes) {
    slideRight();
    ASSERT_EQ(board->weaponIndex(), 2);
    // The gun is put away while the board is hidden, and showing it again is what refreshes it.
    // Index 2 no longer exists with two guns, so it falls to 1, and one slide to the right gives
    // 0.
    board->setShow(false);
    putAway(weapons().getWeaponIDByOrderIndex(2));
    board->setShow(true);
    EXPECT_EQ(board->dotCount(), 2) << "the dots follow the carried guns";
    EXPECT_EQ(board->weaponIndex(), 1);
    EXPECT_EQ(board->weaponId(), weapons().getWeaponIDByOrderIndex(1)) << "the gunner holds a gun he carries";
    slideRight();
    EXPECT_EQ(board->weaponIndex(), 0);
}

TEST_F(CharacterBoardTest, TheNameCarriesTheCountdownOfTheNearerTimer) {
    WeaponDataUnit& shown = *weapons().getWeaponDataByID(board->weaponId());
    const int64_t now = Times::getNowTime();
    // Times are in milliseconds, and 0 means that no timer runs. 3723 seconds are 1:02:03 and 245
    // seconds are 04:05, without an hours part. With both set, the repair line is expected because
    // it ends first.
    struct Case {
        int64_t levelUp, repair;
        const char* line;
    };
    // Each a little under a second more than the whole seconds shown, which the frame below eats into.
    for (const Case& c :
         {Case{3723'900, 0, "Level Up After 1:02:03</color>"}, Case{0, 245'900, "Repair Finish After 04:05</color>"},
          Case{3723'900, 245'900, "Repair Finish After 04:05</color>"}}) {
        shown.setLevelUpEndTime(c.levelUp ? now + c.levelUp : 0);
        shown.setRepairEndTime(c.repair ? now + c.repair : 0);
        frame();
        EXPECT_TRUE(weaponName().ends_with(c.line)) << weaponName();
        board->setWaitImage();
        EXPECT_TRUE(board->object().findDescendant("WaitImage", true)->activeSelf()) << "a busy gun shows the wait";
    }
    shown.setLevelUpEndTime(0);
    shown.setRepairEndTime(0);
    // With both timers cleared the name must be a single line again, as the countdown is what adds
    // the line break.
    board->setWaitImage();
    board->setWeaponName();
    EXPECT_EQ(weaponName().find('\n'), std::string::npos);
    EXPECT_FALSE(board->object().findDescendant("WaitImage", true)->activeSelf());
}

} // namespace
} // namespace vorthane::test
