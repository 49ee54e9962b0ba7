/*
 * Answers the interface framework's questions about the lobby and passes its requests to open a
 * window on to the lobby's own classes.
 */
#include "lobby/LobbyWindows.h"

#include "lobby/rewards/MailWindowMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/windows/LobbyWindowOpener.h"

namespace vorthane {

bool LobbyWindows::mainMenuBuilt() const {
    return MainHandlerMgr::isMainMenuStarted();
}

bool LobbyWindows::hasMainMenu() const {
    // The lobby can be absent, and it can stand without a main menu; both cases give false.
    const MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    return lobby && lobby->mainMenu();
}

void LobbyWindows::openShop(int shopTab) {
    // Without a lobby the request is dropped silently.
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance())
        lobby->makeShopWindow(shopTab, false, {});
}

void LobbyWindows::openMail() {
    LobbyWindowOpener::open(MailWindowMgr::TEMPLATE);
}

} // namespace vorthane
