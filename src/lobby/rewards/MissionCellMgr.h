#pragma once

#include "engine/scene/Handle.h"
#include "ui/table/TableViewCell.h"

namespace vorthane {

class Button;
class ImageView;
class Label;
class MissionDataUnit;

/// Told when a mission's reward has been paid.
class MissionCellListener {
public:
    virtual ~MissionCellListener() = default;
    virtual void onRewardRecvResult(MissionDataUnit& mission, int result, int rewardType, int rewardCount) = 0;
};

/// A row of the mission list: one mission of the record.
class MissionCellData {
public:
    MissionCellData(MissionDataUnit* mission, MissionCellListener* listener) : mData(mission), mListener(listener) {}
    MissionDataUnit* getMissionData() const { return mData; }
    void setMissionDataUnit(MissionDataUnit* mission) { mData = mission; }
    MissionCellListener* getHomeworkUnitListener() const { return mListener; }
    void SetHomeworkUnitListener(MissionCellListener* listener) { mListener = listener; }

private:
    MissionDataUnit* mData;
    MissionCellListener* mListener;
};

/// One mission on screen: its kind's mark, its text and progress, its reward, and the receive button that pays it
/// once it is complete and not yet taken.
class MissionCellMgr : public TableViewCell<MissionCellData> {
public:
    void UpdateContent(const MissionCellData& row) override;
    void onRecvButtonClick();
    void describe(Fields& fields) override;

    /// Pays a complete mission whose reward waits, and moves a repeat mission on to its next multiple; false, and
    /// nothing changed, for any other mission. The caller saves.
    static bool receive(MissionDataUnit& mission, int& rewardType, int& paid);
    /// What a complete mission pays now: its reward's type and count, times the goals a repeat mission has reached;
    /// returns how many goals those are (1 for other missions).
    static int rewardOf(const MissionDataUnit& mission, int& rewardType, int& count);

private:
    Handle<ImageView> mMarkImage, mBarImage, mPriceImage, mReadyBoardImage, mCompleteBoardImage, mReadyButtonImage,
        mCompleteButtonImage;
    Handle<Label> mTitleLabel, mCountLabel, mPriceLabel;
    Handle<Button> mReceiveButton;
    MissionDataUnit* mMissionData = nullptr;
    MissionCellListener* mListener = nullptr;
};

} // namespace vorthane
