#pragma once

#include "lobby/stage/StageCellData.h"
#include "ui/table/TableViewCell.h"

namespace vorthane {

/// A place of the area list; shows its open-stage, closed-stage or reward face.
class StageCellMgr : public TableViewCell<StageCellData> {
public:
    static constexpr float CELL_WIDTH = 208, CELL_HEIGHT = 180;

    void UpdateContent(const StageCellData& row) override;
    /// An open stage's press.
    void onCellClick();
    void onCreate() override;

private:
    void fillOpen(Object& face, const StageCellData& row);
    void fillReward(Object& face, const StageCellData& row);

    StageCellData mCellData;
};

} // namespace vorthane
