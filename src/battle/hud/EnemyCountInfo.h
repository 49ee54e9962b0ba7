#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Label;
class Object;

/// One block of the wave gauge: filled or empty.
class EnemyCountBlock : public Component {
public:
    void OnOff(bool on);
    void describe(Fields& fields) override;

private:
    Handle<Object> mEmptyBlock, mFillBlock;
};

/// Up to five blocks for the waves of a stage.
class EnemyCountGauge : public Component {
public:
    static constexpr int BLOCK_COUNT = 5;
    void onCreate() override;
    void SetMaxBlockCount(int n);
    void BlockOn(int n);
    void describe(Fields& fields) override;

private:
    Handle<Object> mBlockTemplate;
    std::vector<Handle<EnemyCountBlock>> mEnemyCountBlockList;
    int mMaxBlockCount = 0;
};

/// How the current wave stands: kills of the wave's zombies, or the boss's health, with the wave gauge.
class EnemyCountInfo : public Component {
public:
    enum TYPE { COUNT_WAVE = 0, COUNT = 1, BOSSHP = 2 };

    void SetType(TYPE type);
    TYPE GetType() const { return mType; }
    void InitEnemyCount(int killed, int total);
    void AddEnemyCount(int n);
    void AddEnemyTotalCount(int n);
    void SetHp(float hp);
    void SetWaveProgress(int wave, int total);
    int GetWaveNum() const { return mWaveNum; }
    int GetTotalWave() const { return mTotalWave; }
    int GetEnemyCount() const { return mEnemyCount; }
    int GetEnemyTotalCount() const { return mEnemyTotalCount; }
    float GetHp() const { return mHp; }
    void describe(Fields& fields) override;

private:
    void refresh();

    Handle<Label> mCount;
    Handle<EnemyCountGauge> mGauge;
    TYPE mType = COUNT_WAVE;
    int mEnemyCount = 0, mEnemyTotalCount = 0, mWaveNum = 0, mTotalWave = 0;
    float mHp = 0;
};

} // namespace vorthane
