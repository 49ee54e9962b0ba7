/*
 * Passes common window steps on to the lobby controller and skips them when there is none.
 * closeToMainMenu() destroys its window in either case, as its last step, so callers must not use
 * the window afterwards.
 */
#include "lobby/rewards/LobbyWindowSteps.h"

#include "engine/scene/Objects.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/topbar/TopMenuMgr.h"

namespace vorthane::lobbyWindow {

void refreshTopBar() {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->updateTopMenu();
}

void closeToMainMenu(Object& window) {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance()) {
        lobby->SetMainMenuActive(true, true);
        lobby->setTopMenuType(TopMenuMgr::TYPE_ALL);
    }
    destroy(window);
}

} // namespace vorthane::lobbyWindow
