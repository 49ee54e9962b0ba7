/*
 * Builds the 25 rows of one area from the stage record and shows them as a list. LoadData replaces
 * the rows and picks the scroll position; a press on a cell passes through clickStage to the
 * StageMgr found among the parents.
 */
#include "lobby/stage/StageTableViewController.h"

#include "data/GlobalData.h"
#include "data/records/StageSaveData.h"
#include "lobby/stage/StageMgr.h"

namespace vorthane {

std::vector<StageCellData> StageTableViewController::rowsOf(int area) {
    StageSaveData& stages = GlobalData::getStageHandler();
    std::vector<StageCellData> rows;
    int counter = 0;
    for (int i = 0; i < CELL_COUNT; ++i) {
        StageCellData row;
        row.iIndex = i;
        row.iAreaIndex = area;
        row.iCellType = getStageCellType(i);
        if (row.iCellType == StageCellData::TYPE_REWARD) {
            // Stages listed before this reward: i = 9 gives 9 - 1 = 8, equal to counter here. In
            // the current reward area it counts as received once getRewardStageIndex() is at least
            // 7.
            const int n = i - i / 5;
            const bool received = area < stages.getRewardAreaIndex() ||
                                  (area == stages.getRewardAreaIndex() && n <= stages.getRewardStageIndex() + 1);
            row.iState = received ? 2 : 0;
            row.iStageIndex = counter;
        } else {
            const StageDataUnit* stage = stages.getStageData(area, counter);
            // A stage without a record gets state -1, so LoadData never centres on it.
            row.iState = stage ? stage->getState() : -1;
            row.iRank = stage ? stage->getRank() : 0;
            row.iStageIndex = counter;
            ++counter;
        }
        rows.push_back(row);
    }
    return rows;
}

void StageTableViewController::describeList(Fields& fields) {
    fields.ref("stageCell", stageCell);
    fields.field("CellWidth", CellWidth);
    fields.field("CellHeight", CellHeight);
}

void StageTableViewController::OnStart() {
    TableViewController<StageCellData>::OnStart();
    if (stageCell)
        stageCell->setActive(false);
}

void StageTableViewController::LoadData(int area) {
    iAreaIndex = area;
    destoryAllCells();
    tableData = rowsOf(area);
    int centre = 0;
    // The last stage row in state 0 wins; without one the list centres on row 0.
    for (const StageCellData& row : tableData)
        if (row.iCellType == StageCellData::TYPE_STAGE && row.iState == 0)
            centre = row.iIndex;
    UpdateContents();
    setScrollCenterByCellIndex(centre);
}

void StageTableViewController::clickStage(int area, int stage) {
    if (StageMgr* page = object().getComponentInParent<StageMgr>())
        page->clickStage(area, stage);
}

} // namespace vorthane
