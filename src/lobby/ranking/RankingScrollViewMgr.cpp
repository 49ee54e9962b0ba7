/*
 * Rebuilds the list for a board type: takes the row size, replaces the rows, lays them out and
 * resets the scroll position.
 */
#include "lobby/ranking/RankingScrollViewMgr.h"

namespace vorthane {
namespace {

constexpr int STAGE_ROWS = 6, SURVIVAL_ROWS = 2, PVP_ROWS = 12;
// The PvP board counts its six places twice.
constexpr int PLACES = 6;

} // namespace

void RankingScrollViewMgr::LoadData(int listType) {
    CellWidth = RankingCellMgr::CELL_WIDTH;
    CellHeight = RankingCellMgr::CELL_HEIGHT;
    // The cell's own rectangle wins over the constants, so a resized template needs no change
    // here.
    if (Cell)
        if (auto* cell = Cell->getComponent<RankingCellMgr>()) {
            CellWidth = cell->CachedRectTransform().size().x;
            CellHeight = cell->CachedRectTransform().size().y;
        }
    // An unknown type gives -1 and keeps the rows already there; only layout and scroll position
    // are renewed.
    const int rows = listType == TYPE_STAGE      ? STAGE_ROWS
                     : listType == TYPE_SURVIVAL ? SURVIVAL_ROWS
                     : listType == TYPE_PVP      ? PVP_ROWS
                                                 : -1;
    if (rows >= 0) {
        destoryAllCells();
        tableData.clear();
        // For PvP, row 7 gets 7 % 6 = 1, the same place as row 1.
        for (int i = 0; i < rows; ++i)
            tableData.push_back({i % PLACES});
    }
    UpdateContents();
    setScrollPos(1);
}

} // namespace vorthane
