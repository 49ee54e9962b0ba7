#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "battle/pvp/PvPPacket.h"
#include "engine/scene/Component.h"
#include "foundation/DataQueue.h"

namespace vorthane {

class MultiplayPlayer;

/// The opponent of a match against the device: each physics step it decides whether its imaginary player killed a
/// zombie or hit its boss, and hands the resulting match messages to the battle's receiver as if they came from
/// the room. Its level, from the player's win rating, sets how often it scores.
class PvPBot : public Component {
public:
    /// The states the bot goes through, numbered as the battle's.
    enum GAMESTATE { WAIT = 0, PLAY = 1, SUPPLY = 2, BOSS_APPEAR = 3 };

    /// What the bot takes from the match: the enemies of each wave of the plan, its boss's health, and what its
    /// player info shows.
    struct Match {
        std::function<int(int waveIndex)> waveEnemies;
        float bossHealth = 0;
        std::string country;
        int fee = 0;
    };

    static constexpr int WAVES = 3;
    static constexpr const char* PARTICIPANT_ID = "PvPBot";

    PvPBot();
    ~PvPBot() override;

    /// The bot's level for a win rating of the room (already lowered for this match).
    static int levelFor(float winRate);

    void Init(int level, Match match);
    void Pause() { mPause = true; }
    void Resume() { mPause = false; }
    void SetGameState(GAMESTATE state);
    int GetAILevel() const { return mAILevel; }
    GAMESTATE GetGameState() const { return mGameState; }
    MultiplayPlayer* GetPlayer() const { return mPlayer.get(); }

    /// The bot's decision for one step: the message it sends then, if any.
    std::optional<pvp::Message> Step();

    DataQueue& MakePacket_PlayerInfo();
    DataQueue& MakePacket_EnemyCount();
    DataQueue& MakePacket_BossHp();
    DataQueue& MakePacket_WaveProgress();
    DataQueue& MakePacket_GameClear();

    /// Delivers this step's message to the battle's message listener.
    void onStep() override;

private:
    pvp::PlayerInfo playerInfo() const;
    std::optional<pvp::Message> beginNextWave();
    std::optional<pvp::Message> bossAppearStep();
    std::optional<pvp::Message> playStep();
    std::optional<pvp::Message> supplyStep();
    DataQueue& make(const pvp::Message& message);

    int mAILevel = 0;
    int mWave = 0;
    int mTotalWave = 0;
    int mEnemyCount = 0;
    int mTotalEnemyCount = 0;
    float mBossHp = 0, mBossHpMax = 0;
    int mFrame = 0;
    GAMESTATE mGameState = WAIT;
    bool mPause = false;
    int mWinCountdown = 0;
    bool mStart = false;
    bool mNextWave = false;
    std::optional<DataQueue> mSendPacketBuffer;
    std::unique_ptr<MultiplayPlayer> mPlayer;
    Match mMatch;
};

} // namespace vorthane
