#include "lobby/LobbyWindows.h"

#include "lobby/start/MainHandlerMgr.h"

namespace vorthane {

bool LobbyWindows::mainMenuBuilt() const {
    return MainHandlerMgr::isMainMenuStarted();
}

bool LobbyWindows::hasMainMenu() const {
    const MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    return lobby && lobby->mainMenu();
}

} // namespace vorthane
