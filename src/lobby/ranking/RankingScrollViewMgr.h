#pragma once

#include "ui/table/TableViewCell.h"
#include "ui/table/UniformTableViewController.h"

namespace vorthane {

/// One row of a ranking list: its place only. The live boards are the game services' own screens.
struct RankingCellData {
    int RankingIndex = 0;
};

/// A row of the ranking list, whose look is all in its template.
class RankingCellMgr : public TableViewCell<RankingCellData> {
public:
    static constexpr float CELL_WIDTH = 610, CELL_HEIGHT = 80;
};

/// The ranking window's list, with as many rows as the chosen board's type has places.
class RankingScrollViewMgr : public UniformTableViewController<RankingCellData> {
public:
    RankingScrollViewMgr() : UniformTableViewController(RankingCellMgr::CELL_WIDTH, RankingCellMgr::CELL_HEIGHT) {}
    static constexpr int TYPE_STAGE = 1, TYPE_SURVIVAL = 2, TYPE_PVP = 3;

    void LoadData(int listType);
};

} // namespace vorthane
