/*
 * Plays an imaginary opponent as a state machine that yields at most one message a step. After
 * Init and Resume, Step first sends the player info, then lets the current state decide. Waves
 * alternate between PLAY and SUPPLY until the last is cleared, then BOSS_APPEAR leads to PLAY
 * against the boss. onStep packs each message and delivers it through the bot's own player object,
 * as a packet to the match's listener.
 */
#include "battle/pvp/PvPBot.h"

#include <algorithm>

#include "battle/BattleRandom.h"
#include "data/records/CardDefine.h"
#include "platform/social/MultiplayPlayer.h"
#include "platform/social/SocialMgr.h"

namespace vorthane {
namespace {

constexpr int BOSS_HP_FRAME = 60, BOSS_APPEAR_FRAMES = 200, SUPPLY_FRAMES = 120, WIN_COUNTDOWN = 100;
constexpr int DECISION_EVERY = 5;

/// A card's class and level drawn by the bot: rarer classes are less likely.
pvp::PlayerInfo::Card drawCard(int id) {
    // One draw is held against rising bounds, so each class owns the band up to its bound: 5 is
    // past 3 but below 8 and gives class A.
    const int a = battle::randInt(0, 101);
    if (a < 3)
        return {id, CardDefine::CLASS_S, battle::randInt(1, 41)};
    if (a < 8)
        return {id, CardDefine::CLASS_A, battle::randInt(1, 21)};
    if (a < 16)
        return {id, CardDefine::CLASS_B, battle::randInt(1, 16)};
    if (a < 36)
        return {id, CardDefine::CLASS_C, battle::randInt(1, 11)};
    return {id, CardDefine::CLASS_D, battle::randInt(1, 6)};
}

} // namespace

// Constructor and destructor are defined here because the header only declares MultiplayPlayer,
// and unique_ptr needs the full type to delete it.
PvPBot::PvPBot() = default;
PvPBot::~PvPBot() = default;

int PvPBot::levelFor(float winRate) {
    // The division drops the fraction: a rating of 50 with a draw of 1 gives 16 - 1 = 15. Low
    // ratings, even when the result is negative, end at level 1.
    const int level = static_cast<int>(winRate) / 3 - battle::randInt(0, 3);
    return level < 2 ? 1 : level;
}

void PvPBot::Init(int level, Match match) {
    mMatch = std::move(match);
    mAILevel = level;
    mEnemyCount = 0;
    mWave = 1;
    mTotalWave = WAVES;
    mTotalEnemyCount = mMatch.waveEnemies ? mMatch.waveEnemies(0) : 0;
    mFrame = 0;
    mGameState = WAIT;
    mWinCountdown = 0;
    if (!mSendPacketBuffer)
        mSendPacketBuffer.emplace(1024);
    if (!mPlayer)
        mPlayer = std::make_unique<MultiplayPlayer>(PARTICIPANT_ID);
    // Leaves the bot paused in WAIT: Resume lets it send its info, and it then idles until
    // SetGameState moves it on.
    Pause();
}

void PvPBot::SetGameState(GAMESTATE state) {
    mGameState = state;
    // Every state measures its time from 0.
    mFrame = 0;
}

std::optional<pvp::Message> PvPBot::Step() {
    if (mPause)
        return std::nullopt;
    if (!mStart) {
        mStart = true;
        return playerInfo();
    }
    if (mWinCountdown > 0) {
        // Set to 100, this sends the clear signal on the 100th later step; until then the state
        // below still runs.
        if (mWinCountdown-- == 1) {
            mWinCountdown = 0;
            Pause();
            return pvp::Signal{pvp::PACKET::GAMECLEAR};
        }
    }
    // The flag puts the change off by one step, since the count that completed the wave was that
    // step's message.
    if (mNextWave) {
        mNextWave = false;
        return beginNextWave();
    }
    switch (mGameState) {
    case BOSS_APPEAR:
        return bossAppearStep();
    case PLAY:
        return playStep();
    case SUPPLY:
        return supplyStep();
    case WAIT:
        ++mFrame;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<pvp::Message> PvPBot::beginNextWave() {
    mFrame = 0;
    if (mWave >= mTotalWave) {
        mBossHp = mBossHpMax = mMatch.bossHealth;
        // Both at zero mark the boss fight, which playStep tells from a wave by them.
        mWave = mTotalWave = 0;
        mGameState = BOSS_APPEAR;
        return bossAppearStep();
    }
    mGameState = SUPPLY;
    return supplyStep();
}

std::optional<pvp::Message> PvPBot::bossAppearStep() {
    if (mFrame == BOSS_HP_FRAME) {
        // Steps past the mark by hand, as this path skips the increment below and would send the
        // health again.
        mFrame = BOSS_HP_FRAME + 1;
        return pvp::BossHp{mBossHp, mBossHpMax};
    }
    if (mFrame >= BOSS_APPEAR_FRAMES) {
        mFrame = 0;
        mGameState = PLAY;
    } else {
        ++mFrame;
    }
    return std::nullopt;
}

std::optional<pvp::Message> PvPBot::playStep() {
    if (mFrame % DECISION_EVERY != 0) {
        ++mFrame;
        return std::nullopt;
    }
    if (mWave != 0 || mTotalWave != 0) {
        // Level 15 passes 25 here and 35 against the boss.
        if (battle::chance(mAILevel + 10)) {
            ++mEnemyCount;
            if (mEnemyCount >= mTotalEnemyCount)
                mNextWave = true;
            ++mFrame;
            return pvp::EnemyCount{mEnemyCount, mTotalEnemyCount};
        }
    } else if (mBossHp > 0 && battle::chance(mAILevel + 20)) {
        mBossHp -= static_cast<float>(battle::randInt(50, 100));
        if (mBossHp <= 0) {
            // A hit of 60 on 40 left would go below zero, so the health sent stops at 0; that also
            // ends further hits.
            mBossHp = 0;
            mWinCountdown = WIN_COUNTDOWN;
        }
        ++mFrame;
        return pvp::BossHp{mBossHp, mBossHpMax};
    }
    ++mFrame;
    return std::nullopt;
}

std::optional<pvp::Message> PvPBot::supplyStep() {
    if (mFrame < SUPPLY_FRAMES) {
        ++mFrame;
        return std::nullopt;
    }
    mEnemyCount = 0;
    // waveEnemies counts from 0 and mWave from 1, so before the increment mWave is already the
    // next wave's index: after wave 1, index 1 is the second wave.
    mTotalEnemyCount = mMatch.waveEnemies ? mMatch.waveEnemies(mWave) : 0;
    ++mWave;
    mFrame = 0;
    mGameState = PLAY;
    return pvp::WaveProgress{mWave, mTotalWave, mTotalEnemyCount};
}

pvp::PlayerInfo PvPBot::playerInfo() const {
    pvp::PlayerInfo info;
    info.name = "[AI Level " + std::to_string(mAILevel) + "]";
    info.country = mMatch.country;
    info.fee = mMatch.fee;
    // The number of cards grows with the level: level 15 draws between 5 and 7, while level 1 has
    // 0 for both and is raised to 1.
    const int low = mAILevel / 3, high = mAILevel / 2;
    const int count = std::clamp(high > low ? battle::randInt(low, high) : low, 1, pvp::PacketLimits::MAX_CARDS);
    std::vector<int> candidates;
    for (const int index : Tools::Rand::GetRandomNumbers(CardDefine::MAX_ID)) {
        const int id = index + CardDefine::MIN_ID;
        if (!CardDefine::isPossessionEffect(id) && !CardDefine::isDeleted(id))
            candidates.push_back(id);
    }
    for (int i = 0; i < count && i < static_cast<int>(candidates.size()); ++i)
        info.cards.push_back(drawCard(candidates[static_cast<size_t>(i)]));
    return info;
}

// Every packet shares this one buffer, so a returned reference must be used before the next is
// made.
DataQueue& PvPBot::make(const pvp::Message& message) {
    if (!mSendPacketBuffer)
        mSendPacketBuffer.emplace(1024);
    pvp::writeMessage(*mSendPacketBuffer, message);
    return *mSendPacketBuffer;
}

DataQueue& PvPBot::MakePacket_PlayerInfo() {
    return make(playerInfo());
}

DataQueue& PvPBot::MakePacket_EnemyCount() {
    return make(pvp::EnemyCount{mEnemyCount, mTotalEnemyCount});
}

DataQueue& PvPBot::MakePacket_BossHp() {
    return make(pvp::BossHp{mBossHp, mBossHpMax});
}

DataQueue& PvPBot::MakePacket_WaveProgress() {
    return make(pvp::WaveProgress{mWave, mTotalWave, mTotalEnemyCount});
}

DataQueue& PvPBot::MakePacket_GameClear() {
    return make(pvp::Signal{pvp::PACKET::GAMECLEAR});
}

void PvPBot::onStep() {
    if (!mPlayer)
        return;
    // Step runs before the listener is looked up, so without one the bot still advances and the
    // message is lost.
    const auto message = Step();
    if (!message)
        return;
    const DataQueue& payload = make(*message);
    const auto listener = SocialMgr::Multiplay_GetMessageReceivedListener();
    if (!listener)
        return;
    const auto packet = SocialMgr::MakePacket(payload.GetData(), 0, payload.GetOffset());
    // Queued on the player first, because the listener is handed only the player and its id.
    mPlayer->AddPacketData(std::span<const uint8_t>(packet));
    listener(mPlayer->GetParticipantId(), mPlayer.get());
}

} // namespace vorthane
