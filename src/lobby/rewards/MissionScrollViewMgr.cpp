/*
 * Builds the rows of one mission tab and shows what has been paid. LoadData gathers missions group
 * by group through addMissionListUnits, and each row carries this list as its listener. A single
 * reward is already paid and saved by its cell when onRewardRecvResult opens the notice, while
 * receive-all opens a list window that pays on confirm. Both end in onRewardWindowClose, which
 * rebuilds the current tab and updates the window's dots. One handle, mRewardWindow, tracks
 * whichever of the two windows is open.
 */
#include "lobby/rewards/MissionScrollViewMgr.h"

#include <vector>

#include "data/GlobalData.h"
#include "data/records/MissionSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "engine/scene/Fields.h"
#include "lobby/LobbySound.h"
#include "lobby/rewards/LobbyWindowSteps.h"
#include "lobby/rewards/MissionWindowMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/windows/RewardListWindowMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

// The search goes on behind the inserted text, so a replacement that itself contains the mark is
// not replaced again and the loop ends. The mark must not be empty, since an empty one is found at
// every position.
void replaceAll(std::string& text, std::string_view mark, std::string_view with) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size()))
        text.replace(at, mark.size(), with);
}

} // namespace

void MissionScrollViewMgr::describeList(Fields& fields) {
    UniformTableViewController::describeList(fields);
    fields.ref("ReceiveAllButton", ReceiveAllButton);
}

void MissionScrollViewMgr::OnCreate() {
    UniformTableViewController::OnCreate();
    mMissionSaveData = &GlobalData::getMissionHandler();
}

void MissionScrollViewMgr::LoadData(int tab) {
    // Fetched here too, so that loading does not depend on OnCreate having run first.
    if (!mMissionSaveData)
        mMissionSaveData = &GlobalData::getMissionHandler();
    iCurrentTabIndex = tab;
    tableData.clear();
    if (tab == 0) {
        // The state is the outer loop and the type the inner one, so a waiting repeat mission
        // stands above an unfinished daily one. Swapping the loops would group the rows by type
        // instead.
        for (auto [complete, taken] : {std::pair{true, false}, {false, false}, {true, true}})
            for (int type : {MissionDefine::TYPE_DAILY, MissionDefine::TYPE_REPEAT})
                addMissionListUnits(type, complete, taken);
    } else {
        for (auto [complete, taken] : {std::pair{true, false}, {false, false}, {true, true}})
            addMissionListUnits(MissionDefine::TYPE_ACHIEVEMENT, complete, taken);
    }
    UpdateContents();
    setScrollPos(1);
    // The count is asked without a tab, so the button does not depend on which tab is being
    // loaded.
    if (ReceiveAllButton)
        ReceiveAllButton->setActive(mMissionSaveData->getCompleteCount() > 0);
}

void MissionScrollViewMgr::reLoadData(int tab) {
    destoryAllCells();
    tableData.clear();
    LoadData(tab);
}

// Adds one group of rows. Complete missions are taken one by one in the order the record gives
// them, while unfinished ones go through a sorted list of ids.
void MissionScrollViewMgr::addMissionListUnits(int type, bool complete, bool taken) {
    const int n = mMissionSaveData->getCountByType(type, complete, taken);
    if (n <= 0)
        return;
    if (complete) {
        for (int i = 0; i < n; ++i)
            if (MissionDataUnit* mission = mMissionSaveData->getMissionDataByIndex(type, complete, taken, i))
                tableData.emplace_back(mission, this);
        return;
    }
    // The two arrays run side by side: ids[i] and indexes[i] together name one mission, so any
    // reordering must move both.
    std::vector<int> ids(static_cast<size_t>(n)), indexes(static_cast<size_t>(n));
    mMissionSaveData->setIDBySort(type, ids, indexes);
    if (type == MissionDefine::TYPE_REPEAT)
        MissionSaveData::setIDByBoss(ids, indexes);
    for (size_t i = 0; i < ids.size(); ++i) {
        // Slots without a positive id and deleted missions are passed over, so fewer than n rows
        // may be added.
        if (ids[i] <= 0 || MissionDefine::isDeleted(ids[i]))
            continue;
        if (MissionDataUnit* mission = mMissionSaveData->getMissionDataByID(ids[i], indexes[i]))
            tableData.emplace_back(mission, this);
    }
}

void MissionScrollViewMgr::onRewardRecvResult(MissionDataUnit& mission, int result, int rewardType, int rewardCount) {
    if (result != 1)
        return;
    playLobbySound(MenuSound::SOUND_ASSET);
    const int id = mission.getID();
    std::string title =
        MenuString::loadText(MenuString::DIALOG,
                             MissionDefine::getTypeByID(id) == MissionDefine::TYPE_ACHIEVEMENT ? 24 : 25)
            .value_or("");
    replaceAll(title, "%s", MenuString::getMissionText(id, mission.getGoalCount()).value_or(""));
    openRewardWindow(ID_RECEIVE_WINDOW, title, MenuString::getAssetString(rewardType, rewardCount));
    lobbyWindow::refreshTopBar();
}

void MissionScrollViewMgr::onReceiveAllButtonClick() {
    playLobbySound(MenuSound::SOUND_ASSET);
    // The list shows every complete mission's reward and pays them all on confirm.
    if (mRewardWindow)
        destroy(*mRewardWindow);
    // The close callback can run after this list has been destroyed, so it holds a handle and
    // checks it.
    Handle<MissionScrollViewMgr> self = handleAs<MissionScrollViewMgr>();
    auto onClose = [self] {
        if (!self)
            return;
        // The list closes itself.
        self->mRewardWindow.reset();
        self->onRewardWindowClose(ID_RECEIVE_ALL_WINDOW);
    };
    Object* list = nullptr;
    // The lobby makes the window when there is one; otherwise it goes under the mission window.
    // With neither, the handle stays empty and nothing opens.
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        list = lobby->makeRewardListWindow(ID_RECEIVE_ALL_WINDOW, RewardListWindowMgr::TYPE_MISSION, onClose);
    else if (MissionWindowMgr* window = object().getComponentInParent<MissionWindowMgr>())
        list = RewardListWindowMgr::open(window->transform(), ID_RECEIVE_ALL_WINDOW, RewardListWindowMgr::TYPE_MISSION,
                                         onClose);
    mRewardWindow = list ? list->handle() : Handle<Object>();
}

void MissionScrollViewMgr::openRewardWindow(int windowId, const std::string& title, const std::string& reward) {
    if (mRewardWindow)
        destroy(*mRewardWindow);
    // The root serves as parent when the list does not stand inside a mission window.
    Transform* parent = &object().transform().root();
    if (MissionWindowMgr* window = object().getComponentInParent<MissionWindowMgr>())
        parent = &window->transform();
    Object& made = instantiate(REWARD_WINDOW, parent);
    mRewardWindow = made.handle();
    if (auto* notice = made.getComponent<RewardWindowMgr>())
        notice->set(windowId, title, reward, handle());
}

// Both windows are handled alike, so the id is not looked at. The rows are rebuilt because a paid
// mission may now belong to another group.
void MissionScrollViewMgr::onRewardWindowClose(int) {
    playLobbySound(MenuSound::SOUND_SELECT);
    if (mRewardWindow)
        destroy(*mRewardWindow);
    mRewardWindow.reset();
    reLoadData(iCurrentTabIndex);
    if (MissionWindowMgr* window = object().getComponentInParent<MissionWindowMgr>())
        window->setMark();
}

} // namespace vorthane
