#pragma once

#include <vector>

#include "lobby/stage/StageCellData.h"
#include "ui/table/TableViewController.h"

namespace vorthane {

/// The list of one area: twenty stages in groups of four, each group followed by its reward.
class StageTableViewController : public TableViewController<StageCellData> {
public:
    static constexpr int CELL_COUNT = 25;

    /// The rows of an area, from the stage record.
    static std::vector<StageCellData> rowsOf(int area);
    static int getStageCellType(int cellIndex) {
        return cellIndex % 5 == 4 ? StageCellData::TYPE_REWARD : StageCellData::TYPE_STAGE;
    }

    void LoadData(int area);
    void initScrollPos() { setScrollCenterByCellIndex(0); }
    void clickStage(int area, int stage);
    int areaIndex() const { return iAreaIndex; }

    void OnStart() override;
    Object* getCellObject(int) override { return stageCell.get(); }
    float CellWidthAtIndex(int) override { return CellWidth; }
    float CellHeightAtIndex(int) override { return CellHeight; }

protected:
    void describeList(Fields& fields) override;

private:
    Handle<Object> stageCell;
    float CellWidth = 208, CellHeight = 180;
    int iAreaIndex = 0;
};

} // namespace vorthane
