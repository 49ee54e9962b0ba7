#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "battle/GameProcess.h"
#include "battle/TemplateCatalog.h"
#include "battle/actors/Enemy.h"
#include "battle/actors/Player.h"
#include "battle/effects/EffectComponents.h"
#include "battle/pvp/PvPInfo.h"
#include "battle/pvp/PvPPlayerInfo.h"
#include "data/GlobalData.h"
#include "data/battle/GameResultData.h"
#include "data/battle/GameStartData.h"
#include "drive/Driver.h"
#include "engine/core/Logging.h"

namespace vorthane {
namespace {

class BattleScene : public ::testing::Test {
protected:
    void SetUp() override {
        drive::DriverOptions options;
        options.game.dataDir =
            std::filesystem::temp_directory_path() /
            ("vorthane-battle-scene-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(options.game.dataDir);
        options.seed = 3;
        driver = std::make_unique<drive::Driver>(options);
    }
    nlohmann::json run(const std::string& line) {
        auto answer = nlohmann::json::parse(*driver->execute(line));
        EXPECT_TRUE(answer["ok"].get<bool>()) << line << ": " << answer.dump();
        return answer;
    }
    std::unique_ptr<drive::Driver> driver;
};

TEST_F(BattleScene, ABoomerThatBlowsItselfUpCountsOnceAndLeavesNoRunners) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle);
    // Hold the waves back, so that only this boomer walks at the player.
    battle->GetStageWaves()->StopRegen(100000);
    battle->DestroyAllEnemys();
    run("run 0.1");
    const int killsBefore = GameResultData::mKill;
    Enemy* boomer = battle->AddEnemy(TemplateCatalog::ZOMBIE_BOOMER, 0, 0, -7, 1);
    ASSERT_TRUE(boomer);
    for (int i = 0; i < 40 && !battle->GetEnemyList().empty(); ++i)
        run("run 0.5");
    EXPECT_TRUE(battle->GetEnemyList().empty()) << "no runners split off a boomer that blew itself up";
    EXPECT_EQ(GameResultData::mKill, killsBefore + 1);
    EXPECT_LT(battle->GetPlayerScript()->GetHp(), battle->GetPlayerScript()->GetMaxHp()) << "its blast hurt the player";
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleScene, TheBossEntranceShakesTheScreenOnceAtEachCue) {
    run("battle BOSS 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_EQ(battle->GetGameState(), GameProcess::BOSS_APPEAR);
    while (battle->GetGameStateFrame() < 160)
        run("run 0.05");
    // One ring from step 98 and two from step 155, each still spreading.
    EXPECT_EQ(battle->battleObjects<Shockwave>().size(), 3u);
    ASSERT_TRUE(battle->GetBoss());
    const glm::vec3 landed = battle->GetBoss()->transform().position();
    EXPECT_NEAR(landed.x, battle->GetStageCenter().x, 1.5f) << "the leap lands where it aimed";
    EXPECT_NEAR(landed.z, battle->GetStageCenter().z, 1.5f);
    run("run 1");
    EXPECT_EQ(battle->GetGameState(), GameProcess::PLAY);
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleScene, EveryGunFiresAndReloads) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    battle->GetStageWaves()->StopRegen(100000);
    battle->DestroyAllEnemys();
    Player* player = battle->GetPlayerScript();
    player->ClearWeaponData();
    for (int id = 0; id < TemplateCatalog::WEAPON_LAST; ++id)
        player->AddWeaponData(id, 1, 1);
    ASSERT_EQ(player->GetWeaponDataCount(), 20);
    for (int slot = 0; slot < 20; ++slot) {
        player->EquipWeapon(slot, false);
        WeaponData* gun = player->GetEquipedWeaponData();
        ASSERT_TRUE(gun);
        SCOPED_TRACE(WeaponTables::name(gun->mWeaponIdx));
        EXPECT_TRUE(player->GetWeapon()) << "the model is in the hand";
        const int loaded = gun->mBullet;
        ASSERT_GT(loaded, 0);
        int shots = 0;
        for (int frame = 0; frame < 600 && gun->mBullet > 0; ++frame) {
            shots += player->Shoot(Player::NORMAL);
            run("run 0.0167");
        }
        EXPECT_EQ(gun->mBullet, 0);
        EXPECT_GE(shots, 1);
        if (gun->mLeftBullet != 0) {
            EXPECT_TRUE(player->ReloadWeapon());
            run("run 3");
            EXPECT_GT(gun->mBullet, 0) << "reloaded";
        }
        run("run 0.5");
    }
    EXPECT_EQ(loggedErrorCount(), 0);
}

TEST_F(BattleScene, SparksStopAtTheirLimit) {
    run("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    battle->AddSpark(0, 2, 5, 1, 1, 140, Spark::NORMAL);
    const size_t first = battle->battleObjects<Spark>().size();
    ASSERT_GE(first, 112u);
    battle->AddSpark(0, 2, 5, 1, 1, 70, Spark::CRITICAL);
    EXPECT_EQ(battle->battleObjects<Spark>().size(), 150u);
}

// The race against the bot, won: every zombie and then the own boss fall before the bot is through. The winner's
// panel shows twice the fee, the coins are paid and the room's rating rises by 40 from the 20 the match cost.
TEST_F(BattleScene, BeatingTheBotToTheBossWinsTwiceTheFee) {
    run("battle PVP -1 0");
    GameProcess* battle = GameProcess::GetInstance();
    ASSERT_TRUE(battle);
    run("wait Canvas/PvPInfo/Countdown 5");
    run("gone Canvas/PvPInfo 15");
    ASSERT_EQ(battle->GetGameState(), GameProcess::PLAY);
    const int64_t coins = GlobalData::getCoinCount();
    for (int i = 0; i < 600 && battle->GetGameState() != GameProcess::PVP_RESULT; ++i) {
        for (Enemy* enemy : battle->GetEnemyList())
            if (enemy->GetHp() > 0)
                enemy->Damage({GameProcess::MAX_DAMAGE, battle->GetPlayerScript(), enemy, 0, 1, false});
        run("run 0.25");
    }
    ASSERT_EQ(battle->GetGameState(), GameProcess::PVP_RESULT);
    ASSERT_TRUE(battle->GetPvPMatch().outcome());
    EXPECT_EQ(battle->GetPvPMatch().outcome()->mine, pvp::STATUS::WIN);
    EXPECT_EQ(battle->GetPvPMatch().outcome()->opponent, pvp::STATUS::LOSE);
    EXPECT_EQ(battle->GetPvPInfo()->GetMyPlayerInfo()->GetCoin(), 2000);
    EXPECT_EQ(battle->GetPvPInfo()->GetOpponentPlayerInfo()->GetCoin(), 0);
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 2000);
    EXPECT_FLOAT_EQ(GlobalData::getPvPWinRate(GameStartData::mPvPRoomIdx), 40);
    // The bot's own clear, when it comes, changes nothing.
    run("run 30");
    EXPECT_EQ(battle->GetPvPMatch().outcome()->mine, pvp::STATUS::WIN);
    EXPECT_EQ(GlobalData::getCoinCount(), coins + 2000);
    EXPECT_EQ(loggedErrorCount(), 0);
}

} // namespace
} // namespace vorthane
