/*
 * Builds the attendance list when it starts: one row a day with its reward and its state relative
 * to today, then scrolls to today.
 */
#include "lobby/daily/DailyScrollViewMgr.h"

#include "data/GlobalData.h"
#include "data/defines/AttendanceDefine.h"
#include "engine/scene/Fields.h"
#include "lobby/daily/DailyCellMgr.h"

namespace vorthane {

void DailyScrollViewMgr::OnCreate() {
    UniformTableViewController::OnCreate();
    CellWidth = DailyCellMgr::CELL_WIDTH;
    CellHeight = DailyCellMgr::CELL_HEIGHT;
}

void DailyScrollViewMgr::OnStart() {
    UniformTableViewController::OnStart();
    LoadData();
}

void DailyScrollViewMgr::LoadData() {
    // The saved count starts at 1: a count of 3 makes index 2 today, 0 and 1 past, and the rest
    // later.
    const int today = GlobalData::getAttendanceDays() - 1;
    // AttendanceReward::grant uses the same day and cycle count, so today's cell shows the reward
    // that is paid.
    const int cycles = GlobalData::getAttendanceFinishCount();
    tableData.clear();
    for (int day = 0; day < AttendanceDefine::TOTAL_DAYS; ++day) {
        const int state = day == today  ? DailyCellData::STATE_TODAY
                          : day < today ? DailyCellData::STATE_PAST
                                        : DailyCellData::STATE_LATER;
        tableData.emplace_back(day, AttendanceDefine::getRewardType(day, cycles),
                               AttendanceDefine::getRewardCount(day, cycles), state);
    }
    setScrollCenterByCellIndex(today);
    UpdateContents();
}

} // namespace vorthane
