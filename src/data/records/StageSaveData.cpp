/*
 * Holds the rules for coins, rewards and ranks, and the stage progress as a list of areas, each a
 * list of stage units. Progress grows through finishStage, which opens the following stage and
 * appends an area when the last one runs out. The getLast methods search backwards through the
 * same lists. getSaveSize, save and load share one layout, so a change to one of them has to be
 * made in all three.
 */
#include "data/records/StageSaveData.h"

#include <algorithm>

#include "data/battle/GameResultData.h"

namespace vorthane {

// The stage plays no part: area 0 pays 500, area 4 pays 1500, and an area outside the table,
// negative ones included, pays 2000.
int StageDefine::getRewardCount(int area, int /*stage*/) {
    constexpr int COINS[] = {500, 700, 1000, 1300, 1500};
    return area >= 0 && area < 5 ? COINS[area] : 2000;
}

// The stage number counts from 1 and only each fourth stage pays: stage 4 gives 20, stage 8 gives
// 25 and stage 20 gives 40.
int StageDefine::getStageRewardCount(int /*area*/, int stageNumber) {
    if (stageNumber <= 0 || stageNumber > AREA_STAGE_COUNT || stageNumber % 4 != 0)
        return 0;
    return 15 + 5 * (stageNumber / 4);
}

// Ranks are compared case by case because the order is not taken from their numeric values. A
// first rank outside the list, 0 included, yields 0, so setHigherRank never stores one over
// another rank.
int StageDefine::compareRank(int rank1, int rank2) {
    if (rank1 == rank2)
        return 0;
    switch (rank1) {
    case GameResultData::RANK_S:
        return 1;
    case GameResultData::RANK_A:
        return rank2 == GameResultData::RANK_S ? -1 : 1;
    case GameResultData::RANK_B:
        return rank2 == GameResultData::RANK_S || rank2 == GameResultData::RANK_A ? -1 : 1;
    case GameResultData::RANK_C:
        return rank2 == GameResultData::RANK_D || rank2 == 0 ? 1 : -1;
    case GameResultData::RANK_D:
        return rank2 == 0 ? 1 : -1;
    default:
        return 0;
    }
}

void StageDataUnit::init(int state, int playCount, int rank, int loseCount) {
    iState.set(state);
    iPlayCount.set(playCount);
    iRank.set(rank);
    iLostCount.set(loseCount);
}

void StageDataUnit::setHigherRank(int rank) {
    if (StageDefine::compareRank(rank, iRank.get()) == 1)
        iRank.set(rank);
}

void StageDataUnit::load(DataQueue& stream) {
    // Starts from a closed, unplayed stage, so values from an earlier use of the unit do not
    // linger under the loaded ones.
    init();
    loadRecord(*this, mSaveHandler, stream);
    if (iLostCount.get() < 0)
        iLostCount.set(0);
}

void StageSaveData::init() {
    iModeIndex = iLastPlayIndex = iRewardAreaIndex = iRewardStageIndex = 0;
    // The units start out closed; the first stage is opened separately because finishStage can
    // only open a stage that follows another.
    mStageList.assign(1, std::vector<StageDataUnit>(StageDefine::AREA_STAGE_COUNT));
    mStageList[0][0].init(StageDefine::OPENED, 0, 0, 0);
}

// Returns null outside the lists. The pointer leads into mStageList, so fetch it again after init
// or load, which refill the lists.
StageDataUnit* StageSaveData::getStageData(int area, int stage) {
    if (area < 0 || area >= getAreaCount() || stage < 0 || stage >= getStageListCount(area))
        return nullptr;
    return &mStageList[static_cast<size_t>(area)][static_cast<size_t>(stage)];
}

int StageSaveData::getStageListCount(int area) const {
    return area >= 0 && area < getAreaCount() ? static_cast<int>(mStageList[static_cast<size_t>(area)].size()) : 0;
}

void StageSaveData::finishStage(int area, int stage) {
    int nextArea = area;
    int nextStage = stage + 1;
    if (stage > StageDefine::AREA_STAGE_COUNT - 2) {
        // The area has to exist before getStageData looks it up below. With one area, finishing
        // stage 19 of area 0 appends area 1 and opens its stage 0; finishing it again finds area 1
        // present and appends nothing.
        if (area >= getAreaCount() - 1)
            addAreaProc();
        nextArea = area + 1;
        nextStage = 0;
    }
    StageDataUnit* next = getStageData(nextArea, nextStage);
    // Only a closed stage is initialised, so replaying a cleared stage keeps the next one's rank
    // and play count. The flag is raised here but not lowered; that is left to setOpenedNextStage.
    if (next && next->getState() == StageDefine::CLOSED) {
        next->init(StageDefine::OPENED, 0, 0, 0);
        bOpenedNextStage = true;
    }
}

void StageSaveData::addAreaProc() {
    mStageList.emplace_back(StageDefine::AREA_STAGE_COUNT);
}

// The result 0 can mean that stage 0 is the last open one, that none is open, or that the area
// does not exist.
int StageSaveData::getLastStageIndex(int area) const {
    for (int stage = getStageListCount(area) - 1; stage >= 0; --stage)
        if (mStageList[static_cast<size_t>(area)][static_cast<size_t>(stage)].getState() == StageDefine::OPENED)
            return stage;
    return 0;
}

int StageSaveData::getLastRankedStageIndex(int area) const {
    for (int stage = getStageListCount(area) - 1; stage >= 0; --stage) {
        const StageDataUnit& unit = mStageList[static_cast<size_t>(area)][static_cast<size_t>(stage)];
        if (unit.getState() == StageDefine::OPENED && unit.getRank() > 0)
            return stage;
    }
    return 0;
}

int StageSaveData::getLastOpenAreaIndex() const {
    for (int area = getAreaCount() - 1; area >= 0; --area)
        for (const StageDataUnit& unit : mStageList[static_cast<size_t>(area)])
            if (unit.getState() == StageDefine::OPENED)
                return area;
    return 0;
}

int StageSaveData::getLastRankedAreaIndex() const {
    for (int area = getAreaCount() - 1; area >= 0; --area)
        for (const StageDataUnit& unit : mStageList[static_cast<size_t>(area)])
            if (unit.getState() == StageDefine::OPENED && unit.getRank() > 0)
                return area;
    return 0;
}

// Starts at the number of all stages and counts down one per stage passed. With two areas of 20
// and the first three stages of the second open, it goes from 40 past 17 closed stages and returns
// 23.
int StageSaveData::getLastOpenStageIndex() const {
    int total = 0;
    for (const auto& area : mStageList)
        total += static_cast<int>(area.size());
    for (auto area = mStageList.rbegin(); area != mStageList.rend(); ++area)
        for (auto stage = area->rbegin(); stage != area->rend(); ++stage, --total)
            if (stage->getState() == StageDefine::OPENED)
                return total;
    return 0;
}

int StageSaveData::countSRank() const {
    int count = 0;
    for (const auto& area : mStageList)
        count += static_cast<int>(std::count_if(area.begin(), area.end(), [](const StageDataUnit& unit) {
            return unit.getRank() == GameResultData::RANK_S;
        }));
    return count;
}

int StageSaveData::getSaveSize() {
    mSaveHandler.setHeaderSize();
    // The 12 bytes are the mode, the last play index and the area count; each area adds 4 for its
    // stage count.
    mSaveHandler.add(12 + 4 * getAreaCount());
    for (auto& area : mStageList) {
        mSaveHandler.add(4);
        for (StageDataUnit& unit : area)
            mSaveHandler.add(unit.getSaveSize());
    }
    // The two reward indexes close the block.
    mSaveHandler.add(8);
    return mSaveHandler.getSaveSize();
}

void StageSaveData::save(DataQueue& stream) {
    mSaveHandler.saveHeader(stream, getSaveSize(), VERSION);
    stream.Add(iModeIndex);
    stream.Add(iLastPlayIndex);
    stream.Add(static_cast<int32_t>(getAreaCount()));
    for (const auto& area : mStageList)
        stream.Add(static_cast<int32_t>(area.size()));
    // The size goes out a second time, now directly ahead of its units, and this is the count load
    // relies on.
    for (auto& area : mStageList) {
        stream.Add(static_cast<int32_t>(area.size()));
        for (StageDataUnit& unit : area)
            unit.save(stream);
    }
    stream.Add(iRewardAreaIndex);
    stream.Add(iRewardStageIndex);
}

void StageSaveData::load(DataQueue& stream) {
    if (mSaveHandler.loadHeader(stream) > 0) {
        iModeIndex = stream.GetInt();
        iLastPlayIndex = stream.GetInt();
        // Each area takes at least its stage count and its list count.
        const int areas = SaveDataHandler::boundedCount(stream, 8);
        for (int area = 0; area < areas; ++area)
            stream.GetInt(); // the stage count, which the list's own size replaces
        mStageList.assign(static_cast<size_t>(areas), {});
        for (auto& area : mStageList) {
            // Each unit brings its own header, so the header size is the least an entry can take
            // and serves to bound the count.
            const int count = SaveDataHandler::boundedCount(stream, SaveDataHandler::HEADER_SIZE);
            for (int i = 0; i < count; ++i)
                area.emplace_back(stream);
        }
        iRewardAreaIndex = stream.GetInt();
        iRewardStageIndex = stream.GetInt();
        // Short areas are filled up with closed stages, while longer ones keep their extra stages.
        // This waits until the whole block is read, since the added units have no data in the
        // stream.
        for (auto& area : mStageList)
            if (area.size() < StageDefine::AREA_STAGE_COUNT)
                area.resize(StageDefine::AREA_STAGE_COUNT);
    }
    mSaveHandler.setOffset(stream);
}

} // namespace vorthane
