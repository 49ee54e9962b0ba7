/*
 * Checks how a battle is prepared from the player's records and how its outcome is written back.
 * GameStartDataMgr::set reads GlobalData and the level stats, fills the static GameStartData, and
 * takes the fee and the items a start uses up. After the battle, GameEndPacket reads the static
 * GameResultData and updates stages, missions, experience, the boss, weapon wear and the ranking
 * boards. Since the result data is static, fields set for one battle stay in place for the next
 * until Init clears them.
 */
#include "data/transactions/BattlePackets.h"

#include <gtest/gtest.h>

#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/ItemDataUnit.h"
#include "data/records/MissionSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/transactions/TransactionTestKit.h"

namespace vorthane {
namespace {

struct FakeStats : StatsByLevel {
    std::optional<WeaponLevelStats> weapon(int, int) const override {
        WeaponLevelStats stats;
        stats.bullet = 60;
        // The fraction is deliberate: the weapon's attack in the start data is expected to be 12,
        // so it is cut off, not rounded to 13.
        stats.attack = 12.7f;
        return stats;
    }
    std::optional<PlayerLevelStats> player(int level) const override {
        PlayerLevelStats stats;
        stats.hp = 100;
        stats.critical = 5;
        // Depends on the level, so that the tests can tell which level was asked for; the other
        // stats are the same at all levels.
        stats.scoreUp = 0.5f * static_cast<float>(level);
        stats.expUp = 3;
        return stats;
    }
};

struct FakeBoards : Achievements {
    std::vector<std::pair<std::string, int64_t>> scores;
    // Stores its own copy of the board name, as the view is only good for the duration of the
    // call.
    void submitScore(std::string_view board, int64_t score) override { scores.emplace_back(board, score); }
};

class BattlePackets : public ::testing::Test {
protected:
    void SetUp() override {
        testing::newGame();
        // The hooks point at members of this fixture, so they are valid only while the test runs.
        dataSeams().stats = &stats;
        dataSeams().achievements = &boards;
        GameResultData::Init();
    }
    // Sets only the result and the rank; a test that needs experience, score, boss or weapon
    // values puts them into GameResultData beforehand. The rank falls back to RANK_D, also for a
    // lost battle. The packet must leave the stream at offset 0, ready to be read from its front.
    void end(int gameType, int area, int stage, GameResultData::RESULTCODE result,
             GameResultData::RANK rank = GameResultData::RANK_D) {
        GameResultData::mResultCode = result;
        GameResultData::mRank = rank;
        DataQueue stream(125);
        GameEndPacket().send(gameType, area, stage, stream);
        EXPECT_EQ(stream.GetOffset(), 0);
    }
    FakeStats stats;
    FakeBoards boards;
    // Bound when the fixture is built, before SetUp starts a new game, so it relies on newGame
    // resetting the record in place rather than replacing the object.
    ItemDataUnit& items = GlobalData::getItemData();
};

TEST_F(BattlePackets, FillTheStartDataFromTheRecords) {
    GameStartDataMgr::set(GameDefine::STAGE, 0, 0, false);
    EXPECT_TRUE(GameStartData::mTutorial);
    EXPECT_EQ(GameStartData::mMenuSceneName, "Menu");
    EXPECT_FLOAT_EQ(GameStartData::mPlayer.Stamina, 100);
    EXPECT_EQ(GameStartData::mPlayer.BombCount, 1);
    ASSERT_EQ(GameStartData::mWeapon.size(), 2u);
    EXPECT_EQ(GameStartData::mWeapon[0].ID, WeaponDefine::K_9);
    EXPECT_FLOAT_EQ(GameStartData::mWeapon[0].Attack, 12);
    EXPECT_FLOAT_EQ(GameStartData::mWeapon[0].BulletCount, 60);
    // One recorded play is enough to end the tutorial: the same stage then starts as an ordinary
    // battle.
    GlobalData::getStageHandler().getStageData(0, 0)->plusPlayCount(1);
    GameStartDataMgr::set(GameDefine::STAGE, 0, 0, true);
    EXPECT_FALSE(GameStartData::mTutorial);
    EXPECT_TRUE(GameStartData::mAutoPlay);
    EXPECT_EQ(GlobalData::getAutoPlayCount(), 0);
}

TEST_F(BattlePackets, AddItemsAndCardsToThePlayer) {
    GlobalData::setLevelPoint(LevelPoint::getTotalPoint(6));
    items.setItem(0, 3);
    items.setItem(2, 2);
    items.setItem(3, 5);
    items.setItem(5, 1);
    items.setItem(7, 1);
    items.setItem(8, 1);
    GameStartDataMgr::set(GameDefine::STAGE, 0, 1, false);
    const GameStartDataPlayer& player = GameStartData::mPlayer;
    EXPECT_FLOAT_EQ(player.Stamina, 120);
    // The 3.5 shows that the stats of level 7 were asked for; 1 and 7 are added on top of them.
    EXPECT_FLOAT_EQ(player.PointUp, 0.5f * 7 + 1 + 7);
    // 3 from the player stats plus 100 for the exp-up item.
    EXPECT_FLOAT_EQ(player.ExpUp, 103);
    EXPECT_FLOAT_EQ(player.Critical, 10);
    EXPECT_EQ(player.BombCount, 3);
    // The magazine item adds a tenth: 60 bullets become 66.
    EXPECT_FLOAT_EQ(GameStartData::mWeapon[0].BulletCount, 66);
    // The start consumed the magazine, critical and exp-up items, each a step of mission 4.
    EXPECT_EQ(items.get(ItemDefine::MAGAZINECOUNT), 0);
    EXPECT_EQ(items.get(ItemDefine::CRITICALCOUNT), 0);
    EXPECT_EQ(items.get(ItemDefine::EXPUP), 0);
    EXPECT_EQ(GlobalData::getMissionHandler().getRecordCount(MissionDefine::ID_DAILY_USE_GAMEITEM), 3);

    GameStartDataMgr::set(GameDefine::COINBONUS, 0, 0, false);
    EXPECT_EQ(GameStartData::mPlayer.ShieldCount, 0);
    EXPECT_EQ(GlobalData::getBonusPlayCount(), 0);

    // Every battle gets a fresh card table, also after the last one was released.
    GameStartData::mCard.release();
    GlobalData::getCardData().add(MakeCardData::make(CardDefine::POINT, CardDefine::CLASS_D, 1));
    GameStartDataMgr::set(GameDefine::STAGE, 0, 1, false);
    EXPECT_FLOAT_EQ(GameStartData::mCard.get(GameStartDataCard::POINT), 5);

    // Item levels out of a damaged record raise the stats as far as they say, without wrapping round.
    items.setItem(0, INT32_MAX);
    items.setItem(1, INT32_MIN);
    GameStartDataMgr::set(GameDefine::STAGE, 0, 1, false);
    // Above what 32 bits can hold, about 2.1e9, so the bonus has to be computed in a wider type
    // before it is added.
    EXPECT_GT(GameStartData::mPlayer.Stamina, 2e10f);
    EXPECT_LT(GameStartData::mPlayer.Attack, -2e9f);
}

// The fee of 1000 leaves 4000 of the 5000 coins. The item level that raised the stamina to 120 in
// a stage has no effect here, yet the start still uses up one of the two magazine items.
TEST_F(BattlePackets, ChargeThePvPFeeWithoutItemBoosts) {
    items.setItem(0, 3);
    items.setItem(5, 2);
    GameStartDataMgr::set(GameDefine::PVP, 1, 0, false);
    EXPECT_EQ(GlobalData::getCoinCount(), 4000);
    EXPECT_FLOAT_EQ(GameStartData::mPlayer.Stamina, 100);
    EXPECT_TRUE(GameStartData::mPvPBot);
    EXPECT_EQ(items.get(ItemDefine::MAGAZINECOUNT), 1);
}

TEST_F(BattlePackets, CarryOnlyWeaponsThatCanFight) {
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    WeaponDataUnit& third = *weapons.getWeaponDataOrder(2);
    third.setState(WeaponDefine::STATE_HAVE);
    third.setEquip(true);
    // An end time in the future marks the second weapon as under repair. It is left out although
    // it is equipped, and the third moves up into its place in the list.
    weapons.getWeaponDataOrder(1)->setRepairEndTime(Times::getNowTime() + 60000);
    GameStartDataMgr::set(GameDefine::SURVIVAL, 0, 0, false);
    ASSERT_EQ(GameStartData::mWeapon.size(), 2u);
    EXPECT_EQ(GameStartData::mWeapon[0].ID, weapons.getWeaponIDByOrderIndex(0));
    EXPECT_EQ(GameStartData::mWeapon[1].ID, third.getID());
}

TEST_F(BattlePackets, ApplyAFirstClearAndLaterClears) {
    StageSaveData& stages = GlobalData::getStageHandler();
    // Finishes the stages before it so that stage 4 is the next one to clear. These calls pay no
    // coins, so the 5500 below is 5000 plus 500 for the first clear.
    for (int stage = 0; stage < 4; ++stage)
        stages.finishStage(0, stage);
    end(GameDefine::STAGE, 0, 4, GameResultData::GAMECLEAR, GameResultData::RANK_B);
    const StageDataUnit& stage = *stages.getStageData(0, 4);
    EXPECT_EQ(stage.getPlayCount(), 1);
    EXPECT_EQ(stage.getRank(), GameResultData::RANK_B);
    EXPECT_EQ(GlobalData::getCoinCount(), 5500);
    EXPECT_EQ(stages.getStageData(0, 5)->getState(), StageDefine::OPENED);
    MissionSaveData& missions = GlobalData::getMissionHandler();
    EXPECT_EQ(missions.getRecordCount(1), 1);
    EXPECT_EQ(missions.getRecordCount(8), 1);
    EXPECT_EQ(missions.getRecordCount(29), 1);
    // The board gets the stage number counted from one: index 4 is submitted as 5.
    EXPECT_EQ(boards.scores.back(), (std::pair<std::string, int64_t>{"LEAD_STAGE_RANKING", 5}));
    EXPECT_TRUE(GlobalData::isEndGame());

    // Clearing again with a better rank pays nothing more. Two S clears advance mission 7 by one
    // step only, and mission 29 stays where the first clear left it.
    end(GameDefine::STAGE, 0, 4, GameResultData::GAMECLEAR, GameResultData::RANK_S);
    end(GameDefine::STAGE, 0, 4, GameResultData::GAMECLEAR, GameResultData::RANK_S);
    EXPECT_EQ(GlobalData::getCoinCount(), 5500);
    EXPECT_EQ(missions.getRecordCount(7), 1);
    EXPECT_EQ(missions.getRecordCount(29), 1);

    // Losing adds to the lose count but does not lower the S rank to the RANK_D passed in. It does
    // count as a play: mission 8 and the daily count both reach 4, for three clears and one
    // defeat.
    end(GameDefine::STAGE, 0, 4, GameResultData::GAMEOVER);
    EXPECT_EQ(stages.getStageData(0, 4)->getLoseCount(), 1);
    EXPECT_EQ(stages.getStageData(0, 4)->getRank(), GameResultData::RANK_S);
    EXPECT_EQ(missions.getRecordCount(8), 4);
    EXPECT_EQ(GlobalData::getBonusPlayCount(), 14);
    EXPECT_EQ(GlobalData::getDailyPlayCount(GameDefine::STAGE), 4);
}

TEST_F(BattlePackets, CapExperienceAtTheLastLevel) {
    // Far more than all levels need, so the points must stop at the total of level 99 rather than
    // run past the table.
    GameResultData::mExp = 1e9f;
    end(GameDefine::STAGE, 0, 0, GameResultData::GAMECLEAR);
    EXPECT_EQ(GlobalData::getLevelPoint(), LevelPoint::getTotalPoint(99));
    EXPECT_EQ(GlobalData::getLevel(), 99);
    EXPECT_TRUE(GlobalData::isLevelUp());
}

TEST_F(BattlePackets, ClearingTheLastStageOpensANewArea) {
    // An area ends with stage 19. Finishing 0 to 18 leaves just the last one, whose clear adds
    // area 1 and opens its first stage.
    for (int stage = 0; stage < 19; ++stage)
        GlobalData::getStageHandler().finishStage(0, stage);
    end(GameDefine::STAGE, 0, 19, GameResultData::GAMECLEAR);
    EXPECT_EQ(GlobalData::getStageHandler().getAreaCount(), 2);
    EXPECT_EQ(GlobalData::getStageHandler().getStageData(1, 0)->getState(), StageDefine::OPENED);
}

TEST_F(BattlePackets, ApplyBossSurvivalAndWear) {
    BossHandler& boss = GlobalData::getBossHandler();
    // The boss battle has to be started first, as the start sets the end time checked here.
    GameStartDataMgr::set(GameDefine::BOSS, 0, 0, false);
    EXPECT_GT(boss.getEndTime(), 0);
    GameResultData::mBossHp = 300;
    GameResultData::mBossMaxHp = 1000;
    // The second value is the durability left, not the wear: 0.5 is stored as it is, while a rest
    // as small as 0.005 is stored as 0.
    GameResultData::mWeaponDataList = {{WeaponDefine::K_9, 0.005f}, {WeaponDefine::COLT1911, 0.5f}};
    end(GameDefine::BOSS, 0, 0, GameResultData::GAMEOVER);
    EXPECT_TRUE(boss.isResetTime(Times::getNowTime()));
    // The boss keeps the health it had left, so a later battle can go on from 300 of 1000.
    EXPECT_FLOAT_EQ(boss.getNowHealth(), 300);
    EXPECT_FLOAT_EQ(GlobalData::getWeaponHandler().getWeaponDataByID(WeaponDefine::K_9)->getDurability(), 0);
    EXPECT_FLOAT_EQ(GlobalData::getWeaponHandler().getWeaponDataByID(WeaponDefine::COLT1911)->getDurability(), 0.5f);

    // Clears the boss health and the weapon list of the lost battle, which would otherwise be
    // applied again with the kill.
    GameResultData::Init();
    GameResultData::mBossKill = 1;
    end(GameDefine::BOSS, 0, 0, GameResultData::GAMECLEAR);
    EXPECT_EQ(boss.getBossCount(), 0);
    EXPECT_FLOAT_EQ(boss.getNowHealth(), 0);

    // The fraction of the score is dropped, and the record and the board get the same whole
    // number, 12345.
    GameResultData::mScore = 12345.9f;
    end(GameDefine::SURVIVAL, 0, 0, GameResultData::GAMECLEAR);
    EXPECT_EQ(GlobalData::getGamePlayData().getMaxSurvivalPoint(), 12345);
    EXPECT_EQ(boards.scores.back(), (std::pair<std::string, int64_t>{"LEAD_SURVIVAL_RANKING", 12345}));
}

} // namespace
} // namespace vorthane
