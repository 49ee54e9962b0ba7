#pragma once

#include <vector>

#include "foundation/SaveDataHandler.h"

namespace vorthane {

/// The fixed rules of stage play: areas of 20 stages, the rank order, first-clear coins and area reward cells.
struct StageDefine {
    static constexpr int AREA_STAGE_COUNT = 20, AREA_REWARD_COUNT = 5;
    static constexpr int CELLTYPE_STAGE = 1, CELLTYPE_REWARD = 2;
    static constexpr int CLOSED = -1, OPENED = 0, RECEIVED = 2;
    static constexpr int MODE_EASY = 0, MODE_HARD = 1, MODE_HELL = 2, MAX_MODE = 3;

    static constexpr int getStageCount(int /*area*/) { return AREA_STAGE_COUNT; }
    static constexpr int getTotalStageCount(int area) { return area < 0 ? 0 : AREA_STAGE_COUNT * (area + 1); }
    static constexpr int getTotalStageIndex(int area, int stage) {
        return area <= 0 ? stage : stage + AREA_STAGE_COUNT * area;
    }
    /// The area of a 1-based overall stage number.
    static constexpr int getAreaByIndex(int n) { return n <= AREA_STAGE_COUNT ? 0 : (n + 19) / 20 - 1; }
    static constexpr int getRewardType(int /*area*/, int /*stage*/) { return 3; }
    static int getRewardCount(int area, int stage);
    static constexpr int getStageRewardID(int /*area*/, int /*stage*/) { return 2; }
    static int getStageRewardCount(int area, int stageNumber);
    /// 0 for equal ranks, 1 when the first is higher, −1 when lower: S > A > B > C > D > 0.
    static int compareRank(int rank1, int rank2);
};

/// One stage of an area: open or closed, how often played, best rank and losing streak.
class StageDataUnit : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    StageDataUnit() = default;
    explicit StageDataUnit(DataQueue& stream) { load(stream); }
    void init(int state, int playCount, int rank, int loseCount);
    void init() { init(StageDefine::CLOSED, 0, 0, 0); }
    void copy(const StageDataUnit& other) {
        init(other.getState(), other.getPlayCount(), other.getRank(), other.getLoseCount());
    }

    int getState() const { return iState.get(); }
    int getPlayCount() const { return iPlayCount.get(); }
    int getRank() const { return iRank.get(); }
    int getLoseCount() const { return iLostCount.get(); }
    void setState(int state) { iState.set(state); }
    void setPlayCount(int count) { iPlayCount.set(count); }
    void plusPlayCount(int n) { iPlayCount.plus(n); }
    void setRank(int rank) { iRank.set(rank); }
    void setHigherRank(int rank);
    void addLoseCount() { iLostCount.cal(1); }
    void initLoseCount() { iLostCount.set(0); }

    template <class F>
    void fields(F& f) {
        f(iState)(iPlayCount)(iRank)(iLostCount);
    }
    void load(DataQueue& stream) override;
    int getSaveSize() override { return countRecord(*this, mSaveHandler); }
    void save(DataQueue& stream) override { saveRecord(*this, mSaveHandler, stream, VERSION); }

private:
    CInt iState{StageDefine::CLOSED};
    CInt iPlayCount;
    CInt iRank;
    CInt iLostCount;
    SaveDataHandler mSaveHandler;
};

/// The stage progress: per area its stages, one more area each time the last stage of the last one is cleared.
class StageSaveData : public SaveBehavior {
public:
    static constexpr int VERSION = 1;

    StageSaveData() { init(); }
    void init();
    StageDataUnit* getStageData(int area, int stage);
    int getAreaCount() const { return static_cast<int>(mStageList.size()); }
    int getStageListCount(int area) const;
    int getModeIndex() const { return iModeIndex; }
    /// Opens the stage after a cleared one, adding an area after the last stage of the last area.
    void finishStage(int area, int stage);
    void addAreaProc();
    int getLastStageIndex(int area) const;
    int getLastRankedStageIndex(int area) const;
    int getLastOpenAreaIndex() const;
    int getLastRankedAreaIndex() const;
    /// The 1-based overall number of the last open stage; 0 when none is open.
    int getLastOpenStageIndex() const;
    int countSRank() const;
    void setOpenedNextStage(bool opened) { bOpenedNextStage = opened; }
    bool isOpenedNextStage() const { return bOpenedNextStage; }
    void setRewardAreaIndex(int area) { iRewardAreaIndex = area; }
    int getRewardAreaIndex() const { return iRewardAreaIndex; }
    void setRewardStageIndex(int stage) { iRewardStageIndex = stage; }
    int getRewardStageIndex() const { return iRewardStageIndex; }
    void setRewardAreaStageIndex(int area, int stage) {
        iRewardAreaIndex = area;
        iRewardStageIndex = stage;
    }

    void load(DataQueue& stream) override;
    int getSaveSize() override;
    void save(DataQueue& stream) override;

private:
    int32_t iModeIndex = 0;
    int32_t iLastPlayIndex = 0;
    std::vector<std::vector<StageDataUnit>> mStageList;
    int32_t iRewardAreaIndex = 0;
    int32_t iRewardStageIndex = 0;
    bool bOpenedNextStage = false;
    SaveDataHandler mSaveHandler;
};

} // namespace vorthane
