#pragma once

namespace vorthane {

/// One place of an area's list: a stage, or the reward for the group of four stages before it.
struct StageCellData {
    static constexpr int TYPE_STAGE = 1, TYPE_REWARD = 2;

    int iIndex = 0;
    int iCellType = TYPE_STAGE;
    /// A stage's state (0 open, -1 closed); for a reward, 2 received and 0 not.
    int iState = 0;
    int iAreaIndex = 0;
    /// A stage's index 0..19; for a reward, the number of stages up to it.
    int iStageIndex = 0;
    int iRank = 0;

    int getIndex() const { return iIndex; }
    int getStageIndex() const { return iCellType == TYPE_REWARD ? -1 : iStageIndex; }
    int getAreaIndex() const { return iCellType == TYPE_REWARD ? -1 : iAreaIndex; }
};

} // namespace vorthane
