#pragma once

#include <vector>

namespace vorthane {

/// One entry of a wave: a kind of zombie, how many are still to come, how many the file asked for, and their level.
struct StageData_Enemy {
    StageData_Enemy() = default;
    StageData_Enemy(int kind, int count, int level)
        : mEnemyIdx(kind), mEnemyCount(count), mEnemyTotalCount(count), mEnemyLevel(level) {}

    int mEnemyIdx = -1;
    int mEnemyCount = 0;
    int mEnemyTotalCount = 0;
    int mEnemyLevel = 1;
};

/// One wave of a stage.
struct StageData_Wave {
    StageData_Wave() = default;
    explicit StageData_Wave(int length) { mEnemyList.reserve(static_cast<size_t>(length)); }
    std::vector<StageData_Enemy> mEnemyList;
};

/// One stage: its waves in order.
struct StageData {
    StageData() = default;
    explicit StageData(int length) { mWaveList.reserve(static_cast<size_t>(length)); }
    std::vector<StageData_Wave> mWaveList;
};

} // namespace vorthane
