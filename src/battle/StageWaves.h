#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/StageData.h"
#include "data/defines/GameDefine.h"

namespace vorthane {

/// The wave plan of a battle: which zombies each wave brings, read from the area's stage file, and the spawner that
/// lets them in one at a time, weighted by how many of each kind are still due.
class StageWaves {
public:
    enum REGENTYPE { NORMAL = 0, DROP = 1 };

    /// What the spawner asks the battle to create: a zombie of a kind and level at a ground point.
    struct Spawn {
        int kind = -1;
        int level = 1;
        float x = 0;
        float z = 0;
    };

    /// The bytes of a stage file by area index; the game reads the baked resource, tests give their own.
    using FileSource = std::function<std::vector<uint8_t>(int areaIndex)>;
    static void SetFileSource(FileSource source);

    StageWaves(GameDefine::GAMETYPE gameType, int area, int stage, int cooldown, int count, int losingStreak);

    void Init(GameDefine::GAMETYPE gameType, int area, int stage, int cooldown, int count, int losingStreak);

    /// One spawn attempt; the zombie to create, or nothing. `stageCenterX` is where the field is centred.
    std::optional<Spawn> Step(float stageCenterX);
    bool NextWave();
    bool IsLastWave() const;
    int GetTotalWave() const { return static_cast<int>(mWaveList.size()); }
    int GetLeftEnemyCount() const { return GetLeftEnemyCount(mWaveIdx); }
    int GetLeftEnemyCount(int waveIdx) const;
    int GetTotalEnemyCount(int waveIdx = -1) const;
    /// Every zombie's health at its level, summed over the plan; `hpOf` gives a kind's health at a level.
    float GetTotalEnemyHp(const std::function<float(int kind, int level)>& hpOf) const;
    int AddKillEnemyCount(int n);
    int GetKillEnemyCount() const { return mKillEnemyCount; }
    int GetCurrentTotalEnemyCount() const { return mCurrentTotalEnemyCount; }
    int GetWaveIdx() const { return mWaveIdx; }
    int GetAreaIdx() const { return mAreaIdx; }
    int GetStageIdx() const { return mStageIdx; }
    int GetRegenerationCount() const { return mRegenerationCount; }
    void SetRegeneration(int cooldown, int count);
    void ResetFrame() { mFrame = 0; }
    void StopRegen(int steps) { mStopRegenFrame = steps; }
    void SetWaveList(std::vector<StageData_Wave> waves);
    const std::vector<StageData_Wave>& GetWaveList() const { return mWaveList; }
    int GetLevel(int level) const;
    int GetMaskHP() const;

private:
    void buildPlan();
    void readStagePlan(int keepWaves);
    void readSurvivalPlan();
    void beginWave();
    const StageData_Wave* currentWave() const;
    StageData_Wave* currentWave();

    GameDefine::GAMETYPE mGameType = GameDefine::NONE;
    int mAreaIdx = 0;
    int mStageIdx = 0;
    int mWaveIdx = 0;
    int mRegenerationCooldown = 0;
    int mRegenerationCount = 0;
    int mLosingStreak = 0;
    int mCurrentTotalEnemyCount = 0;
    int mKillEnemyCount = 0;
    std::vector<StageData_Wave> mWaveList;
    int mFrame = 0;
    int mStopRegenFrame = 0;
};

} // namespace vorthane
