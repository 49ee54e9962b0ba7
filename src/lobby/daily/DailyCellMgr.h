#pragma once

#include <optional>

#include "engine/scene/Handle.h"
#include "lobby/daily/DailyCellData.h"
#include "ui/table/TableViewCell.h"

namespace vorthane {

class ImageView;
class Label;

/// One day of the attendance window: its number, the reward's picture and count, and the stamp of a day taken.
class DailyCellMgr : public TableViewCell<DailyCellData> {
public:
    static constexpr float CELL_WIDTH = 200, CELL_HEIGHT = 280;

    void UpdateContent(const DailyCellData& row) override;
    void describe(Fields& fields) override;

private:
    Handle<Label> DayLabel, RewardCountLabel;
    Handle<ImageView> RewardIconImage;
    Handle<Object> CompleteImage, TodayFrame;
    std::optional<DailyCellData> mDailyCellData;
};

} // namespace vorthane
