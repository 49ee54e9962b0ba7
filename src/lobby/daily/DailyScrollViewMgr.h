#pragma once

#include "lobby/daily/DailyCellData.h"
#include "ui/table/UniformTableViewController.h"

namespace vorthane {

/// The seven days of the attendance cycle in a row, centred on today.
class DailyScrollViewMgr : public UniformTableViewController<DailyCellData> {
public:
    void OnCreate() override;
    void OnStart() override;

    void LoadData();
};

} // namespace vorthane
