/*
 * Tests the saved records and queues the windows that are due. The general pass,
 * doPopupWindowScheduler, ends in checkUnlockWeapon; doFinishTutorial queues the login reward and
 * then runs that pass, while checkStageRewardWindow is called on its own. The static bCheckWindow
 * carries over from one pass to the next.
 */
#include "lobby/menu/MainMenuPopupWindowScheduler.h"

#include "data/GlobalData.h"
#include "data/records/CardSaveData.h"
#include "data/records/StageSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "lobby/daily/AttendanceReward.h"
#include "ui/popup/PopupWindowHandler.h"

namespace vorthane {
namespace {

constexpr int SHOWN = 2;
constexpr int STAGES_IN_GROUP = 4;

void queue(int windowId, PopupWindowData::OnWindowCreate created = {}, int weaponId = 0) {
    PopupWindowHandler* popups = PopupWindowHandler::getInstance();
    if (!popups)
        return;
    PopupWindowData request(windowId);
    request.iWeaponID = weaponId;
    popups->addWindow(request, std::move(created));
}

bool tutorialEnded() {
    return GlobalData::getTutorialHandler().isTutorialEnd();
}

} // namespace

void MainMenuPopupWindowScheduler::doPopupWindowScheduler() {
    // The flag is set before the tutorial test, so a first pass made during the tutorial uses up
    // this block.
    if (!bCheckWindow) {
        bCheckWindow = true;
        if (tutorialEnded()) {
            if (GlobalData::isRecvLoginReward())
                AttendanceReward::queueWindow();
            if (GlobalData::getCardData().isAttendance())
                queue(PopupWindowHandler::ID_ATTENDANCE_REWARD_WINDOW);
            WeaponUnlockHandler(GlobalData::getWeaponHandler()).check();
        }
    }
    if (GlobalData::isLevelUp()) {
        queue(PopupWindowHandler::ID_LEVELUP_WINDOW);
        // Cleared once queued, so that the next pass does not queue the same level-up again.
        GlobalData::setLevelUp(false);
    }
    checkUnlockWeapon();
}

// Asks for the login reward itself because an earlier pass during the tutorial has already set
// bCheckWindow, and the pass below then skips that block.
void MainMenuPopupWindowScheduler::doFinishTutorial() {
    if (GlobalData::isRecvLoginReward())
        AttendanceReward::queueWindow();
    doPopupWindowScheduler();
}

void MainMenuPopupWindowScheduler::checkUnlockWeapon() {
    if (!tutorialEnded())
        return;
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    for (int i = 0; i < weapons.getWeaponCount(); ++i)
        if (weapons.isUnlockWeapon(i)) {
            WeaponDataUnit* weapon = weapons.getWeaponData(i);
            // Recorded when the window is queued, not when the player sees it.
            weapon->setShowState(SHOWN);
            queue(PopupWindowHandler::ID_WEAPON_OPEN_WINDOW, {}, weapon->getID());
        }
}

void MainMenuPopupWindowScheduler::checkStageRewardWindow() {
    StageSaveData& stages = GlobalData::getStageHandler();
    const int area = stages.getLastRankedAreaIndex();
    const int stage = stages.getLastRankedStageIndex(area);
    // Only the fourth stage of a group passes: 3 and 7 leave remainder 3, while 5 leaves 1 and
    // returns. A negative index returns too.
    if (stage < 0 || stage % STAGES_IN_GROUP != STAGES_IN_GROUP - 1)
        return;
    const int openArea = stages.getLastOpenAreaIndex();
    const StageDataUnit* last = stages.getStageData(openArea, stages.getLastStageIndex(openArea));
    if (!last || last->getPlayCount() != 0 || last->getState() != 0)
        return;
    // The reward record counts one past the stage index: for stage 7 a recorded 8 in the same area
    // queues nothing.
    if (stages.getRewardAreaIndex() == area && stages.getRewardStageIndex() == stage + 1)
        return;
    queue(PopupWindowHandler::ID_STAGE_REWARD_WINDOW);
}

} // namespace vorthane
