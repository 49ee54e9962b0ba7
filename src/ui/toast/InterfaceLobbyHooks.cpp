/*
 * Passes the game data's lobby events on to the interface; when the toast queue or the top bar is
 * not there, the event is dropped without an error.
 */
#include "ui/toast/InterfaceLobbyHooks.h"

#include "engine/scene/Objects.h"
#include "ui/toast/MissionCompleteBarManager.h"
#include "ui/topbar/TopMenuMgr.h"

namespace vorthane {

void InterfaceLobbyHooks::showMissionComplete(int missionId, int goal) {
    auto* toasts = MissionCompleteBarManager::GetInstance();
    if (!toasts)
        return;
    Object* parent = findObject("ToastHandler");
    if (!parent)
        parent = findObject("Canvas");
    toasts->showMissionCompleteBar(parent, missionId, goal);
}

void InterfaceLobbyHooks::refreshTopBar() {
    auto* top = findComponent<TopMenuMgr>();
    if (!top)
        return;
    // These three move only the targets; the numbers shown follow over the next frames.
    top->stepupLevel();
    top->stepupCoinCount();
    top->stepupDiamondCount();
    top->setMark();
}

} // namespace vorthane
