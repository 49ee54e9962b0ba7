#include "lobby/rewards/LobbyWindowSteps.h"

#include "data/GlobalData.h"
#include "data/records/OptionSaveData.h"
#include "engine/scene/Objects.h"
#include "lobby/menu/MainMenuMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "ui/sound/MenuSound.h"
#include "ui/topbar/TopMenuMgr.h"

namespace vorthane::lobbyWindow {
namespace {

TopMenuMgr* topBar() {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    return lobby && lobby->topMenu() ? lobby->topMenu()->getComponent<TopMenuMgr>() : nullptr;
}

} // namespace

void playSound(int sound) {
    if (MenuSound* player = MenuSound::GetInstance();
        player && GlobalData::getOptionData().getOptionData().isSoundFxOn())
        player->Play(sound);
}

void refreshTopBar() {
    if (TopMenuMgr* bar = topBar()) {
        bar->setLevel();
        bar->setCoinCount();
        bar->setDiamondCount();
        bar->setMark();
    }
}

void closeToMainMenu(Object& window) {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance()) {
        if (Object* menu = lobby->mainMenu())
            if (auto* main = menu->getComponent<MainMenuMgr>())
                main->setMainMenuActive(true);
        if (TopMenuMgr* bar = topBar())
            bar->setType(TopMenuMgr::TYPE_ALL);
    }
    destroy(window);
}

} // namespace vorthane::lobbyWindow
