/*
 * Drives the versus bot step by step, without a clock or an opponent, and checks the messages it
 * returns. A bot is initialised with its level and match data, resumed, gives its player info on
 * the first step and then stays silent until the state is set to PLAY. From there, kills, wave
 * changes, boss health and the final win come out of Step at fixed or random distances, which the
 * tests measure in steps.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "battle/pvp/PvPBot.h"
#include "data/records/CardDefine.h"
#include "engine/core/Environment.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {
namespace {

class PvPBotTest : public ::testing::Test {
protected:
    // The bots are components of scene objects, so references from bot() hold only until the scene
    // is cleared here.
    void TearDown() override { SceneManager::instance().clear(); }

    static constexpr int WAVE_ENEMIES[] = {4, 5, 6};

    // Each call adds another object to the scene. Init takes the enemy count per wave, the boss's
    // health, the country and the fee; Resume follows because a paused bot does nothing.
    PvPBot& bot(int level) {
        auto& made = createObject("PvPBot").addComponent<PvPBot>();
        made.Init(level, {[](int wave) { return WAVE_ENEMIES[wave]; }, 300, "kr", 700});
        made.Resume();
        return made;
    }
};

TEST_F(PvPBotTest, LevelFollowsTheWinRating) {
    std::set<int> atTop;
    // The level at the top rating varies from call to call; 200 draws make it very unlikely that
    // one of the three is missed.
    for (int i = 0; i < 200; ++i) {
        atTop.insert(PvPBot::levelFor(100));
        EXPECT_EQ(PvPBot::levelFor(0), 1);
        EXPECT_EQ(PvPBot::levelFor(5.9f), 1);
    }
    EXPECT_EQ(atTop, (std::set<int>{31, 32, 33}));
}

TEST_F(PvPBotTest, PlaysThreeWavesAndItsBossThenWins) {
    PvPBot& player = bot(20);
    // Paused, nothing; the first step sends the player info, and waiting for the countdown sends nothing.
    player.Pause();
    EXPECT_FALSE(player.Step());
    player.Resume();
    const auto info = player.Step();
    ASSERT_TRUE(info && std::holds_alternative<pvp::PlayerInfo>(*info));
    for (int i = 0; i < 300; ++i)
        ASSERT_FALSE(player.Step());
    player.SetGameState(PvPBot::PLAY);

    std::vector<pvp::WaveProgress> waves;
    std::vector<int> kills;
    int lastKillStep = -1, bossFullStep = -1, bossDeadStep = -1, clearStep = -1;
    // One above the boss's full health, so that the first report of 300 also passes the
    // strictly-falling check.
    float lastBoss = 301;
    // The step limit ends the test if the bot never wins; clearStep then stays -1 and the distance
    // check below fails.
    for (int step = 0; step < 100000 && clearStep < 0; ++step) {
        const auto message = player.Step();
        if (!message)
            continue;
        // Everything the bot sends reads back as a well-formed message.
        DataQueue bytes(1024);
        pvp::writeMessage(bytes, *message);
        DataQueue reread(bytes.GetData());
        ASSERT_EQ(pvp::readMessage(reread), *message);

        if (const auto* count = std::get_if<pvp::EnemyCount>(&*message)) {
            kills.push_back(count->killed);
            lastKillStep = step;
        } else if (const auto* wave = std::get_if<pvp::WaveProgress>(&*message)) {
            EXPECT_EQ(step - lastKillStep, 121) << "the supply pause";
            // waves still lacks the new entry, so its size is the zero-based index of the wave
            // just finished: the first change must follow the fourth kill.
            EXPECT_EQ(kills.back(), WAVE_ENEMIES[waves.size()]);
            waves.push_back(*wave);
        } else if (const auto* boss = std::get_if<pvp::BossHp>(&*message)) {
            EXPECT_EQ(boss->maxHp, 300);
            EXPECT_LT(boss->hp, lastBoss);
            if (bossFullStep < 0) {
                EXPECT_EQ(boss->hp, 300);
                EXPECT_EQ(step - lastKillStep, 61) << "the boss's entrance";
                bossFullStep = step;
            } else {
                // A hit takes at least 50, but near the end it is cut off at zero: with 40 left,
                // only 40 can be lost.
                EXPECT_GE(lastBoss - boss->hp, lastBoss > 99 ? 50 : 0);
            }
            lastBoss = boss->hp;
            if (boss->hp == 0)
                bossDeadStep = step;
        } else {
            ASSERT_EQ(pvp::typeOf(*message), pvp::PACKET::GAMECLEAR);
            clearStep = step;
        }
    }
    // Two changes for three waves: the first wave is not announced, and the third leads to the
    // boss. Each entry holds the one-based wave, the wave count and that wave's enemies.
    EXPECT_EQ(waves, (std::vector<pvp::WaveProgress>{{2, 3, 5}, {3, 3, 6}}));
    EXPECT_EQ(kills, (std::vector{1, 2, 3, 4, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6}));
    // The boss's health only appears after its entrance, and the win a hundred steps after its death.
    EXPECT_GE(bossFullStep, 0);
    EXPECT_EQ(clearStep - bossDeadStep, 100);
    for (int i = 0; i < 500; ++i)
        ASSERT_FALSE(player.Step()) << "paused for good after the win";
}

TEST_F(PvPBotTest, KillsAtItsLevelsRate) {
    // A long first wave, so that no wave change interrupts the count.
    PvPBot& player = bot(1);
    player.Init(1, {[](int) { return 1000; }, 300, "", 0});
    player.Resume();
    // Takes the player info out of the way, which would otherwise count as a kill.
    player.Step();
    player.SetGameState(PvPBot::PLAY);
    int killsSeen = 0;
    const int steps = 45000;
    for (int i = 0; i < steps; ++i)
        killsSeen += player.Step().has_value();
    // 11 % of every fifth step: about one kill in 45 steps.
    EXPECT_NEAR(killsSeen, steps / 45, steps / 45 / 5);
}

TEST_F(PvPBotTest, PlayerInfoShowsItsLevelAndCardsThatAct) {
    for (const auto& [level, cards] : std::vector<std::pair<int, size_t>>{{9, 3}, {1, 1}, {2, 1}, {33, 5}}) {
        PvPBot& player = bot(level);
        for (int i = 0; i < 20; ++i) {
            DataQueue& made = player.MakePacket_PlayerInfo();
            // The bot's packet has no frame in front, so it is read with readMessage from the type
            // onward.
            DataQueue read(made.GetData());
            const auto message = pvp::readMessage(read);
            ASSERT_TRUE(message);
            const auto& info = std::get<pvp::PlayerInfo>(*message);
            EXPECT_EQ(info.name, "[AI Level " + std::to_string(level) + "]");
            EXPECT_EQ(info.country, "kr");
            EXPECT_EQ(info.fee, 700);
            EXPECT_EQ(info.cards.size(), cards) << level;
            std::set<int> ids;
            for (const auto& card : info.cards) {
                EXPECT_FALSE(CardDefine::isPossessionEffect(card.id) || CardDefine::isDeleted(card.id)) << card.id;
                ids.insert(card.id);
            }
            EXPECT_EQ(ids.size(), info.cards.size()) << "no card twice";
        }
    }
}

} // namespace
} // namespace vorthane
