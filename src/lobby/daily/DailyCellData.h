#pragma once

namespace vorthane {

/// One day of the attendance cycle as the window shows it: its reward and whether it is past, today or ahead.
class DailyCellData {
public:
    static constexpr int STATE_PAST = -1, STATE_TODAY = 0, STATE_LATER = 1;

    DailyCellData(int index, int rewardType, int rewardCount, int state)
        : iIndex(index), iRewardType(rewardType), iRewardCount(rewardCount), iState(state) {}

    int getIndex() const { return iIndex; }
    int getRewardType() const { return iRewardType; }
    int getRewardCount() const { return iRewardCount; }
    int getState() const { return iState; }

private:
    int iIndex, iRewardType, iRewardCount, iState;
};

} // namespace vorthane
