/*
 * Plans the waves of a battle and hands out their zombies one at a time. Init stores the settings,
 * buildPlan fills mWaveList from the stage bytes or a fixed boss entry, and beginWave then takes
 * the counts the new wave starts with. Step draws from the current wave and lowers its counts in
 * place, so what is still due is read from the plan itself. Survival holds just one wave, at index
 * 0, which NextWave replaces, while the other types move mWaveIdx along the list.
 */
#include "battle/StageWaves.h"

#include "battle/StageFile.h"
#include "data/battle/GameStartData.h"
#include "engine/core/Environment.h"
#include "engine/resources/Resources.h"

namespace vorthane {
namespace {

constexpr int PVP_WAVE = 3;
constexpr int ZOMBIE_TANK = 7;
constexpr int SURVIVAL_STAGE_STEP = 5;
constexpr int AREA_STAGES = 20;

std::vector<uint8_t> readBakedFile(int areaIndex) {
    const std::string path = StageFile::resourcePath(areaIndex);
    // A missing file gives no bytes, hence no stage records and an empty plan.
    if (!Resources::exists(path, {".bin"}))
        return {};
    const std::string bytes = Resources::bytes(path + ".bin");
    return {bytes.begin(), bytes.end()};
}

StageWaves::FileSource& fileSource() {
    static StageWaves::FileSource source = readBakedFile;
    return source;
}

} // namespace

void StageWaves::SetFileSource(FileSource source) {
    // An empty source brings the baked reader back, so the stored function can always be called.
    fileSource() = source ? std::move(source) : FileSource(readBakedFile);
}

StageWaves::StageWaves(GameDefine::GAMETYPE gameType, int area, int stage, int cooldown, int count, int losingStreak) {
    mWaveIdx = 0;
    Init(gameType, area, stage, cooldown, count, losingStreak);
}

void StageWaves::Init(GameDefine::GAMETYPE gameType, int area, int stage, int cooldown, int count, int losingStreak) {
    mGameType = gameType;
    mAreaIdx = area;
    mStageIdx = stage;
    mRegenerationCooldown = cooldown;
    mRegenerationCount = count;
    mLosingStreak = losingStreak;
    buildPlan();
    beginWave();
}

void StageWaves::buildPlan() {
    mWaveList.clear();
    switch (mGameType) {
    case GameDefine::STAGE:
        readStagePlan(-1);
        break;
    case GameDefine::PVP:
        readStagePlan(PVP_WAVE);
        break;
    case GameDefine::SURVIVAL:
        readSurvivalPlan();
        break;
    case GameDefine::BOSS: {
        StageData_Wave wave(1);
        wave.mEnemyList.emplace_back(ZOMBIE_TANK, 1, GameStartData::mBossLevel);
        mWaveList.push_back(std::move(wave));
        break;
    }
    default:
        break;
    }
}

void StageWaves::readStagePlan(int keepWaves) {
    // Named so that it outlives file, which keeps only a span over these bytes.
    const std::vector<uint8_t> bytes = fileSource()(mAreaIdx);
    StageFile file(bytes);
    // Records can only be read in order, so the ones before mStageIdx are read and dropped; if
    // they run out first, the plan stays empty.
    for (int index = 0; auto stage = file.nextStage(); ++index) {
        if (index == mStageIdx) {
            mWaveList = std::move(stage->mWaveList);
            // The plan is only ever cut: five waves become three, two stay two.
            if (keepWaves >= 0 && GetTotalWave() > keepWaves)
                mWaveList.resize(static_cast<size_t>(keepWaves));
            return;
        }
    }
}

void StageWaves::readSurvivalPlan() {
    const std::vector<uint8_t> bytes = fileSource()(mAreaIdx);
    StageFile file(bytes);
    RandomGenerator& random = environment().random;
    for (int index = 0; index <= mStageIdx; ++index) {
        auto stage = file.nextStage();
        if (!stage)
            return;
        const int variants = static_cast<int>(stage->mWaveList.size());
        // Drawn for the stages passed over as well; drawing only for the last would shift the
        // random sequence that later draws see.
        const int picked = random.range(0, variants);
        if (index < mStageIdx || variants == 0)
            continue;
        StageData_Wave wave = std::move(stage->mWaveList[static_cast<size_t>(picked)]);
        // The file's levels are overwritten: mWaveIdx 0 gives level 1, 3 gives level 7.
        for (StageData_Enemy& entry : wave.mEnemyList)
            entry.mEnemyLevel = 2 * mWaveIdx + 1;
        mWaveList.push_back(std::move(wave));
    }
}

void StageWaves::beginWave() {
    mKillEnemyCount = 0;
    mCurrentTotalEnemyCount = GetLeftEnemyCount();
}

const StageData_Wave* StageWaves::currentWave() const {
    const int index = mGameType == GameDefine::SURVIVAL ? 0 : mWaveIdx;
    if (index < 0 || index >= GetTotalWave())
        return nullptr;
    return &mWaveList[static_cast<size_t>(index)];
}

StageData_Wave* StageWaves::currentWave() {
    return const_cast<StageData_Wave*>(static_cast<const StageWaves&>(*this).currentWave());
}

std::optional<StageWaves::Spawn> StageWaves::Step(float stageCenterX) {
    // A stop holds the cooldown too: mFrame does not count down until the stop has run out.
    if (mStopRegenFrame > 0) {
        --mStopRegenFrame;
        return std::nullopt;
    }
    if (mFrame > 0) {
        --mFrame;
        return std::nullopt;
    }
    // Rearmed even when nothing comes of the attempt. A cooldown of 2 skips two calls, so attempts
    // come every third call.
    mFrame = mRegenerationCooldown;
    const int left = GetLeftEnemyCount();
    StageData_Wave* wave = currentWave();
    if (left <= 0 || !wave)
        return std::nullopt;
    RandomGenerator& random = environment().random;
    // Each zombie due is equally likely. With counts 2 and 3, r runs over 0..4: 0 and 1 fall to
    // the first entry, 2 to 4 to the second.
    const int r = random.range(0, left);
    int sum = 0;
    for (StageData_Enemy& entry : wave->mEnemyList) {
        // Entries without a kind are also left out of GetLeftEnemyCount; the two must agree, or r
        // could lie beyond the last sum.
        if (entry.mEnemyIdx < 0 || entry.mEnemyCount <= 0)
            continue;
        sum += entry.mEnemyCount;
        if (sum > r) {
            Spawn spawn;
            spawn.kind = entry.mEnemyIdx;
            spawn.level = entry.mEnemyLevel;
            spawn.x = stageCenterX + random.range(-5.0f, 5.0f);
            spawn.z = random.range(0.0f, 15.0f);
            --entry.mEnemyCount;
            return spawn;
        }
    }
    return std::nullopt;
}

bool StageWaves::NextWave() {
    if (mGameType == GameDefine::SURVIVAL) {
        // Stage 17 becomes 22, which carries into the next area as stage 2.
        mStageIdx += SURVIVAL_STAGE_STEP;
        if (mStageIdx >= AREA_STAGES) {
            mAreaIdx += mStageIdx / AREA_STAGES;
            mStageIdx %= AREA_STAGES;
        }
        // Built before mWaveIdx rises, so the levels follow the wave being left: leaving wave 2
        // gives level 5.
        buildPlan();
        ++mWaveIdx;
    } else {
        if (mWaveIdx + 1 >= GetTotalWave())
            return false;
        ++mWaveIdx;
    }
    beginWave();
    return true;
}

bool StageWaves::IsLastWave() const {
    if (mGameType == GameDefine::SURVIVAL)
        return false;
    return mWaveIdx + 1 >= GetTotalWave();
}

int StageWaves::GetLeftEnemyCount(int waveIdx) const {
    const int index = mGameType == GameDefine::SURVIVAL ? 0 : waveIdx;
    if (index < 0 || index >= GetTotalWave())
        return 0;
    int left = 0;
    for (const StageData_Enemy& entry : mWaveList[static_cast<size_t>(index)].mEnemyList)
        if (entry.mEnemyIdx >= 0)
            left += entry.mEnemyCount;
    return left;
}

// A negative index sums the whole plan. Step does not lower mEnemyTotalCount, so spawning leaves
// the result unchanged.
int StageWaves::GetTotalEnemyCount(int waveIdx) const {
    int total = 0;
    for (int w = 0; w < GetTotalWave(); ++w) {
        if (waveIdx >= 0 && w != waveIdx)
            continue;
        for (const StageData_Enemy& entry : mWaveList[static_cast<size_t>(w)].mEnemyList)
            total += entry.mEnemyTotalCount;
    }
    return total;
}

float StageWaves::GetTotalEnemyHp(const std::function<float(int kind, int level)>& hpOf) const {
    float total = 0;
    for (const StageData_Wave& wave : mWaveList)
        for (const StageData_Enemy& entry : wave.mEnemyList)
            if (entry.mEnemyIdx >= 0)
                total += hpOf(entry.mEnemyIdx, entry.mEnemyLevel) * float(entry.mEnemyTotalCount);
    return total;
}

int StageWaves::AddKillEnemyCount(int n) {
    mKillEnemyCount += n;
    return mKillEnemyCount;
}

void StageWaves::SetRegeneration(int cooldown, int count) {
    mRegenerationCooldown = cooldown;
    mRegenerationCount = count;
}

void StageWaves::SetWaveList(std::vector<StageData_Wave> waves) {
    mWaveList = std::move(waves);
    beginWave();
}

int StageWaves::GetLevel(int level) const {
    // Area 4, stage 15 gives 1 + 8 + 2 = 11, whatever level was passed.
    if (mGameType == GameDefine::STAGE && mAreaIdx > 3)
        return mStageIdx / 10 + mAreaIdx * 2 + 2;
    return level;
}

int StageWaves::GetMaskHP() const {
    return environment().random.range(1, 4);
}

} // namespace vorthane
