/*
 * Fills one mission row and pays its reward. UpdateContent keeps the row's mission and listener,
 * and onRecvButtonClick later uses both. The paying itself sits in two static methods that need no
 * cell: rewardOf works out the amount without changing anything, and receive grants it and updates
 * the mission. A press runs in the order pay, save, tell the listener.
 */
#include "lobby/rewards/MissionCellMgr.h"

#include <fmt/format.h>

#include "data/records/MissionSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "engine/controls/Button.h"
#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "foundation/StaticTools.h"
#include "ui/sprites/SpriteMgr.h"
#include "ui/sprites/SpriteSheetManager.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

void show(const Handle<ImageView>& image, bool state) {
    if (image)
        image->object().setActive(state);
}

} // namespace

void MissionCellMgr::describe(Fields& fields) {
    fields.ref("mMarkImage", mMarkImage);
    fields.ref("mBarImage", mBarImage);
    fields.ref("mTitleLabel", mTitleLabel);
    fields.ref("mCountLabel", mCountLabel);
    fields.ref("mPriceImage", mPriceImage);
    fields.ref("mPriceLabel", mPriceLabel);
    fields.ref("mReadyBoardImage", mReadyBoardImage);
    fields.ref("mCompleteBoardImage", mCompleteBoardImage);
    fields.ref("mReadyButtonImage", mReadyButtonImage);
    fields.ref("mCompleteButtonImage", mCompleteButtonImage);
    fields.ref("ReceiveButton", mReceiveButton);
}

void MissionCellMgr::UpdateContent(const MissionCellData& row) {
    mMissionData = row.getMissionData();
    mListener = row.getHomeworkUnitListener();
    // The null mission is already stored by now, so the cell keeps its former look and a press on
    // it pays nothing.
    if (!mMissionData)
        return;
    const MissionDataUnit& mission = *mMissionData;
    const int id = mission.getID();
    // Named by its mission and step, so that scripts and testers can point at one row.
    object().setName(fmt::format("Mission_{}_{}", id, mission.getIndex()));
    if (mMarkImage)
        SpriteSheetManager::showOptional(*mMarkImage, SpriteMgr::getMissionMarkPath(mission.getType()),
                                         SpriteMgr::getMissionMarkName(mission.getType()));
    // The fill stays at 1 once the goal is passed, as a record of 30 against a goal of 20 would
    // otherwise give 1.5. A goal of 0 shows an empty bar instead of dividing by zero.
    if (mBarImage)
        mBarImage->setFillAmount(mission.getGoalCount() > 0
                                     ? std::min(1.0f, float(mission.getRecordCount()) / float(mission.getGoalCount()))
                                     : 0.0f);
    if (mTitleLabel)
        mTitleLabel->setText(MenuString::getMissionText(id, mission.getGoalCount()).value_or(""));
    if (mCountLabel)
        mCountLabel->setText(fmt::format("{} / {}", StaticTools::getNumberCommaString(mission.getRecordCount()),
                                         StaticTools::getNumberCommaString(mission.getGoalCount())));
    const int type = MissionDefine::getRewardType(id);
    if (mPriceImage)
        SpriteSheetManager::showOptional(*mPriceImage, SpriteMgr::getAssetPath(type), SpriteMgr::getAssetName(type));
    if (mPriceLabel)
        mPriceLabel->setText(fmt::format(
            "x {}", StaticTools::getNumberCommaString(MissionDefine::getRewardCount(id, mission.getIndex()))));
    // An unfinished mission hides all four images; a complete one shows either the ready pair or
    // the complete pair, never both.
    const bool complete = mission.isComplete(), taken = mission.getRecvState();
    show(mReadyBoardImage, complete && !taken);
    show(mReadyButtonImage, complete && !taken);
    show(mCompleteBoardImage, complete && taken);
    show(mCompleteButtonImage, complete && taken);
    // Only a complete mission whose reward waits can be pressed: the button pays without asking.
    if (mReceiveButton)
        mReceiveButton->setInteractable(complete && !taken);
}

int MissionCellMgr::rewardOf(const MissionDataUnit& mission, int& rewardType, int& count) {
    const int id = mission.getID();
    rewardType = MissionDefine::getRewardType(id);
    const bool repeat = mission.getType() == MissionDefine::TYPE_REPEAT;
    const int goal = mission.getGoalCount();
    // Integer division counts whole goals only: a repeat mission with a record of 25 and a goal of
    // 10 gives 2, so a step reward of 5 pays 10. Other missions count once, however far the record
    // has run past the goal.
    const int multiples = repeat ? (goal > 0 ? mission.getRecordCount() / goal : 0) : 1;
    count = MissionDefine::getRewardCount(id, mission.getIndex()) * multiples;
    return multiples;
}

bool MissionCellMgr::receive(MissionDataUnit& mission, int& rewardType, int& paid) {
    // This test keeps a second press from paying the same reward again; the two output values are
    // left untouched when it fails.
    if (!mission.isComplete() || mission.getRecvState())
        return false;
    // The amount must be worked out before the record count is lowered below, since a repeat
    // mission's multiples come from that count.
    const int multiples = rewardOf(mission, rewardType, paid);
    const bool repeat = mission.getType() == MissionDefine::TYPE_REPEAT;
    const int goal = mission.getGoalCount();
    RewardSaveData::saveReward(rewardType, paid);
    mission.setRecvState(true);
    if (repeat) {
        // Just the paid goals are taken off, so progress beyond them is kept: 25 with a goal of 10
        // leaves 5. The received flag is then cleared so that the mission can be earned again.
        mission.setRecordCount(mission.getRecordCount() - multiples * goal);
        mission.setSumGoalCount();
        mission.setRecvState(false);
    }
    return true;
}

void MissionCellMgr::onRecvButtonClick() {
    int type = 0, paid = 0;
    if (!mMissionData || !receive(*mMissionData, type, paid))
        return;
    // Saving comes before the listener is told, so the payment is handed to storage before the
    // list opens its reward window.
    DataStoreHandler::save();
    if (mListener)
        mListener->onRewardRecvResult(*mMissionData, 1, type, paid);
}

} // namespace vorthane
