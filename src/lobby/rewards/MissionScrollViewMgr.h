#pragma once

#include "lobby/rewards/MissionCellMgr.h"
#include "ui/table/UniformTableViewController.h"
#include "ui/windows/RewardWindowMgr.h"

namespace vorthane {

class MissionSaveData;

/// The list of one tab of the mission window: rewards that wait first, then unfinished missions by progress, then
/// rewards already taken; and the receive-all button that pays every waiting reward.
class MissionScrollViewMgr : public UniformTableViewController<MissionCellData>,
                             public MissionCellListener,
                             public RewardWindowListener {
public:
    MissionScrollViewMgr() : UniformTableViewController(784, 112) {}
    static constexpr int ID_RECEIVE_WINDOW = 1, ID_RECEIVE_ALL_WINDOW = 2;
    static constexpr const char* REWARD_WINDOW = "Templates/Window/RewardWindow";

    void OnCreate() override;

    void LoadData(int tab);
    void reLoadData(int tab);
    void addMissionListUnits(int type, bool complete, bool taken);
    void onReceiveAllButtonClick();
    void onRewardRecvResult(MissionDataUnit& mission, int result, int rewardType, int rewardCount) override;
    void onRewardWindowClose(int windowId) override;
    int currentTab() const { return iCurrentTabIndex; }
    Object* rewardWindow() const { return mRewardWindow.get(); }

protected:
    void describeList(Fields& fields) override;

private:
    void openRewardWindow(int windowId, const std::string& title, const std::string& reward);

    Handle<Object> ReceiveAllButton, mRewardWindow;
    int iCurrentTabIndex = 0;
    MissionSaveData* mMissionSaveData = nullptr;
};

} // namespace vorthane
