#pragma once

#include "lobby/daily/DailyCellData.h"
#include "ui/table/TableViewController.h"

namespace vorthane {

/// The seven days of the attendance cycle in a row, centred on today.
class DailyScrollViewMgr : public TableViewController<DailyCellData> {
public:
    void OnCreate() override;
    void OnStart() override;
    Object* getCellObject(int) override { return Cell.get(); }
    float CellWidthAtIndex(int) override { return CellWidth; }
    float CellHeightAtIndex(int) override { return CellHeight; }

    void LoadData();

protected:
    void describeList(Fields& fields) override;

private:
    Handle<Object> Cell;
    float CellWidth = 0, CellHeight = 0;
};

} // namespace vorthane
