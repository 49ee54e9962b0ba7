/*
 * Checks the player's global state: its starting values, its payments, and the stream that saves
 * and restores it. GlobalData is static, so state passes from one test to the next, and each test
 * calls newGame before anything else. The stream tests take bytes from stream(), in places cut or
 * alter them, and load them back, often after another new game so that leftovers cannot pass for
 * loaded values.
 */
#include "data/GlobalData.h"

#include <gtest/gtest.h>

#include "data/Bytes.h"
#include "data/GameFixture.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/records/BossHandler.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MailSaveData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/OptionSaveData.h"
#include "data/records/PvPMatchingCheck.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/transactions/BattlePackets.h"
#include "data/transactions/ShopPackets.h"
#include "data/transactions/WeaponPackets.h"
#include "foundation/Times.h"
#include "foundation/ToolsData.h"

namespace vorthane {
namespace {

// GetBuffer gives the whole buffer, so the result also holds the spare zero bytes behind the
// written part.
std::vector<uint8_t> stream() {
    DataQueue queue(GlobalData::getSaveSize());
    GlobalData::save(queue);
    const auto all = queue.GetBuffer();
    return {all.begin(), all.end()};
}

TEST(GlobalData, StartsANewGame) {
    testing::newGame();
    EXPECT_EQ(GlobalData::getLevel(), 1);
    EXPECT_EQ(GlobalData::getDiamondCount(), 100);
    EXPECT_EQ(GlobalData::getCoinCount(), 5000);
    EXPECT_EQ(GlobalData::getBossHandler().getBossCount(), 1);
    EXPECT_EQ(GlobalData::getBonusPlayCount(), 10);
    EXPECT_EQ(GlobalData::getPvPRoomCount(), 5);
    EXPECT_EQ(GlobalData::getPvPWinRate(4), 0);
    EXPECT_EQ(GlobalData::getFirstPlayDate(), Times::getNowTime());
    EXPECT_EQ(GlobalData::getLastLevelUpDate(), Times::getNowTime());
    EXPECT_EQ(GlobalData::getTutorialHandler().getState(), 0);
    // Mission 26 counts the two starting weapons.
    EXPECT_EQ(GlobalData::getMissionHandler().getRecordCount(MissionDefine::ID_ACHIEVEMENT_WEAPON), 2);
}

TEST(GlobalData, PaysPricesByType) {
    testing::newGame();
    // calPrice answers 1 when the price is paid, 0 when the balance is too small, in which case
    // nothing is taken, and -1 for a type it cannot charge. Type 2 draws on diamonds, 3 on coins
    // and 20 on auto plays.
    EXPECT_EQ(GlobalData::calPrice(2, 100), 1);
    EXPECT_EQ(GlobalData::getDiamondCount(), 0);
    GlobalData::calDiamondCount(99);
    EXPECT_EQ(GlobalData::calPrice(2, 100), 0);
    EXPECT_EQ(GlobalData::getDiamondCount(), 99);
    EXPECT_EQ(GlobalData::calPrice(3, 5001), 0);
    EXPECT_EQ(GlobalData::calPrice(17, 1), -1);
    EXPECT_EQ(GlobalData::calPrice(4, 1), -1);
    GlobalData::setAutoPlayCount(3);
    EXPECT_EQ(GlobalData::calPrice(20, 3), 1);
    EXPECT_EQ(GlobalData::getAutoPlayCount(), 0);
    GlobalData::setAutoPlayCount(2);
    GlobalData::calAutoPlayCount(-5);
    EXPECT_EQ(GlobalData::getAutoPlayCount(), 0);

    // Unlike the auto plays, which stop at 0, coins may go negative: 5000 - 5050 leaves -50.
    // plusCoinCount ignores a negative amount, while calCoinCount applies it.
    GlobalData::minusCoinCount(5050);
    EXPECT_EQ(GlobalData::getCoinCount(), -50);
    GlobalData::plusCoinCount(-10);
    EXPECT_EQ(GlobalData::getCoinCount(), -50);
    GlobalData::calCoinCount(-10);
    EXPECT_EQ(GlobalData::getCoinCount(), -60);
    EXPECT_EQ(GlobalData::savePresent(3, 500), 1);
    EXPECT_EQ(GlobalData::getCoinCount(), 440);
    EXPECT_EQ(GlobalData::savePresent(17, 5), 0);
    EXPECT_EQ(GlobalData::getCardTicketCount(), 0);

    // An index out of range is ignored on writing and reads as 0, as with daily count 5 here and
    // room 5 of five rooms below.
    GlobalData::addDailyPlayCount(5);
    EXPECT_EQ(GlobalData::getDailyPlayCount(5), 0);
    GlobalData::addDailyPlayCount(3);
    EXPECT_EQ(GlobalData::getDailyPlayCount(3), 1);
    GlobalData::setPvPWinRate(5, 40);
    EXPECT_EQ(GlobalData::getPvPWinRate(5), 0);
    EXPECT_EQ(GlobalData::getPvPWinRate(-1), 0);
}

TEST(GlobalData, NeverReadsALevelAbove99) {
    testing::newGame();
    // The total for level 99 is what completes that level, so LevelPoint already answers 100;
    // getLevel holds it at 99.
    GlobalData::setLevelPoint(LevelPoint::getTotalPoint(99));
    EXPECT_EQ(LevelPoint::getLevel(GlobalData::getLevelPoint()), 100);
    EXPECT_EQ(GlobalData::getLevel(), 99);
    GlobalData::setLevelPoint(INT64_MAX);
    EXPECT_EQ(GlobalData::getLevel(), 99);
}

TEST(SaveStream, WritesItsSizeTrailerAndSixteenSpareBytes) {
    testing::newGame();
    const auto bytes = stream();
    // The trailer lies just before the 16 spare bytes and counts everything up to its own end: in
    // a buffer of 1000 bytes it would start at 980 and hold 984.
    const int trailer = Tools::Data::GetIntFromByteArray(bytes, bytes.size() - 20);
    EXPECT_EQ(trailer, static_cast<int>(bytes.size()) - 16);
    EXPECT_EQ(Tools::Data::GetIntFromByteArray(bytes, 0), 4);
    EXPECT_TRUE(std::all_of(bytes.end() - 16, bytes.end(), [](uint8_t b) { return b == 0; }));
}

// A game with something in every part of the record.
void playSomething() {
    // 200000 points are past the 167000 that complete level 10, hence the level 11 checked after
    // loading. The coins below come on top of the 5000 of a new game, which makes 17345.
    GlobalData::setLevelPoint(200000);
    GlobalData::calCoinCount(12345);
    GlobalData::setUserID("Mira");
    GlobalData::addCardTicketCount(4);
    GlobalData::setPvPWinRate(2, 60);
    GlobalData::setDailyPlayCount(3, 2);
    GlobalData::setPreviewWindow(7);
    GlobalData::getStageHandler().finishStage(0, 0);
    GlobalData::getWeaponHandler().getWeaponDataByID(11)->setState(WeaponDefine::STATE_HAVE);
    GlobalData::getMailData().add(3, 1000, 11, 5000);
    GlobalData::getMissionHandler().addRecordCount(8, 7, 1);
    GlobalData::getPvPMatchingCheck().addMatching("rival", 42);
    GlobalData::getTutorialHandler().setState(TutorialHandler::FINISHED);
}

TEST(SaveStream, ReadsBackEveryFieldAndRecord) {
    testing::newGame();
    playSomething();
    const auto written = stream();
    // Without this second new game the played state would still be in memory, and the checks below
    // would hold even if load changed nothing.
    testing::newGame();
    DataQueue queue(written);
    ASSERT_TRUE(GlobalData::load(queue));
    EXPECT_EQ(stream(), written);
    EXPECT_EQ(GlobalData::getUserID(), "Mira");
    EXPECT_EQ(GlobalData::getPvPWinRate(2), 60);
    EXPECT_EQ(GlobalData::getMailData().getCount(), 1);
}

// The stream of a game cut to what an older version held, with its version in front.
std::vector<uint8_t> olderStream(int version) {
    auto bytes = stream();
    const size_t guard = GlobalData::getPvPMatchingCheck().getSaveSize();
    // Parts are cut from the back, newest first: spare bytes and trailer, the matching guard of
    // version 4, the room count and rates of version 3, then four bytes of version 2. With five
    // rooms the version 3 part is 4 + 4 * 5 = 24 bytes.
    size_t end = bytes.size() - 16 - 4;
    if (version < 4)
        end -= guard;
    if (version < 3)
        end -= 4 + 4 * GlobalData::PVP_ROOMS;
    if (version < 2)
        end -= 4;
    bytes.resize(end);
    Tools::Data::IntToByteArray(bytes, version, 0);
    return bytes;
}

TEST(SaveStream, LoadsStreamsOfVersionsOneToFour) {
    for (int version = 1; version <= 4; ++version) {
        testing::newGame();
        playSomething();
        const auto older = olderStream(version);
        testing::newGame();
        // Set after the new game to show what load leaves alone. From version 3 on the stream
        // holds the rates, so room 0 goes from 11 to 0; an earlier stream keeps the 11. The
        // matching list does the same at version 4.
        GlobalData::setPvPWinRate(0, 11);
        GlobalData::getPvPMatchingCheck().addMatching("earlier", 1);
        DataQueue queue(older);
        ASSERT_TRUE(GlobalData::load(queue)) << version;
        EXPECT_EQ(GlobalData::getCoinCount(), 17345) << version;
        EXPECT_EQ(GlobalData::getLevel(), 11) << version;
        EXPECT_EQ(GlobalData::getStageHandler().getLastOpenStageIndex(), 2) << version;
        EXPECT_EQ(GlobalData::getOptionData().getLanguage(), 2) << version;
        EXPECT_EQ(GlobalData::getPvPWinRate(0), version >= 3 ? 0 : 11) << version;
        EXPECT_EQ(GlobalData::getPvPWinRate(2), version >= 3 ? 60 : 0) << version;
        EXPECT_EQ(GlobalData::getPvPMatchingCheck().searchMatchingID("rival") >= 0, version >= 4) << version;
        EXPECT_EQ(GlobalData::getPvPMatchingCheck().searchMatchingID("earlier") >= 0, version < 4) << version;
    }
}

TEST(SaveStream, KeepsTheRoomsItWasGiven) {
    testing::newGame();
    auto bytes = olderStream(3);
    // Three rooms in place of five.
    bytes.resize(bytes.size() - 4 * 5 - 4);
    // A version 3 stream ends with the rooms, so a new tail can simply be appended: the count,
    // then one rate per room, low byte first.
    for (const int32_t word : {3, 0x42200000 /* 40.0 */, 0, 0})
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(static_cast<uint32_t>(word) >> (8 * i)));
    DataQueue queue(bytes);
    ASSERT_TRUE(GlobalData::load(queue));
    EXPECT_EQ(GlobalData::getPvPRoomCount(), 3);
    EXPECT_EQ(GlobalData::getPvPWinRate(0), 40);
    GlobalData::setPvPWinRate(4, 50);
    EXPECT_EQ(GlobalData::getPvPWinRate(4), 0);
    const auto written = stream();
    DataQueue again(written);
    // A new game has five rooms again, so the three can come only from the saved count.
    testing::newGame();
    GlobalData::load(again);
    EXPECT_EQ(GlobalData::getPvPRoomCount(), 3);
}

TEST(SaveStream, RepairsDatesAndTakesVersionZeroAsNothing) {
    testing::newGame();
    GlobalData::setFirstPlayDate(0);
    const auto bytes = stream();
    // The clock moves on so that the repaired date, which is the time of loading, differs from the
    // start of the game.
    environment().scriptedTime = *environment().scriptedTime + std::chrono::hours(5);
    DataQueue queue(bytes);
    GlobalData::load(queue);
    EXPECT_EQ(GlobalData::getFirstPlayDate(), Times::getNowTime());

    GlobalData::calCoinCount(1);
    // Version 0 counts as a successful load that changes nothing, so the extra coin stays. Two
    // bytes are too short for the version number, and that load fails.
    std::vector<uint8_t> zero(16, 0);
    DataQueue empty(zero);
    EXPECT_TRUE(GlobalData::load(empty));
    EXPECT_EQ(GlobalData::getCoinCount(), 5001);
    DataQueue tiny(std::vector<uint8_t>{4, 0});
    EXPECT_FALSE(GlobalData::load(tiny));
}

} // namespace
} // namespace vorthane

namespace vorthane {
namespace {

// A block of version 0 in place of a record, as a damaged or hostile stream may hold.
std::vector<uint8_t> emptyBlock() {
    return {8, 0, 0, 0, 0, 0, 0, 0};
}

TEST(SaveStream, LoadsARecordWithoutWeaponsOrItemsAndPlaysOn) {
    testing::newGame();
    const auto full = stream();
    // Rebuild the stream's head: version, connect time, three masked numbers, then empty weapon and item blocks.
    std::vector<uint8_t> hostile(full.begin(), full.begin() + 4 + 8 + 24);
    for (int block = 0; block < 2; ++block) {
        const auto empty = emptyBlock();
        hostile.insert(hostile.end(), empty.begin(), empty.end());
    }
    // The stream stops here, at 36 + 2 * 8 = 52 bytes, and load must still succeed without the
    // records that would follow.
    DataQueue queue(hostile);
    ASSERT_TRUE(GlobalData::load(queue));
    EXPECT_EQ(GlobalData::getWeaponHandler().getWeaponCount(), 0);
    GameStartDataMgr::set(GameDefine::STAGE, 0, 0, false);
    EXPECT_TRUE(GameStartData::mWeapon.empty());
    GameResultData::Init();
    GameResultData::mResultCode = GameResultData::GAMECLEAR;
    // The result names a weapon the loaded record does not hold, and the calls below ask for
    // absent weapons and items too. Their replies are not checked: what counts is that they return
    // and leave a record that can be saved.
    GameResultData::mWeaponDataList = {{WeaponDefine::K_9, 0.5f}};
    DataQueue reply(125);
    GameEndPacket().send(GameDefine::STAGE, 0, 0, reply);
    BuyWeaponPacket().send(WeaponDefine::IZH_43, &reply);
    SelectWeaponPacket().send(WeaponDefine::K_9, reply);
    BuyItemPacket().send(ItemDefine::HEALTHLEVEL, 1, reply);
    GlobalData::getTutorialHandler().normalise();
    EXPECT_EQ(GlobalData::getItemData().get(ItemDefine::HEALTHLEVEL), 0);
    // Even without weapons, save must write exactly what getSaveSize announced, less the 16 spare
    // bytes.
    DataQueue again(GlobalData::getSaveSize());
    GlobalData::save(again);
    EXPECT_EQ(again.GetOffset() + 16, again.GetBufferSize());
}

} // namespace
} // namespace vorthane
