#include "lobby/RegisterLobby.h"

#include "engine/scene/Registry.h"
#include "lobby/cards/RegisterCardScreens.h"
#include "lobby/menu/MainMenuMgr.h"
#include "lobby/menu/MarkMgr.h"
#include "lobby/rewards/RegisterRewardScreens.h"
#include "lobby/start/LogoMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/title/TitlePageMgr.h"

namespace vorthane {

void registerLobbyComponents() {
    if (Registry::find("MainHandlerMgr"))
        return;
    Registry::component<MainHandlerMgr>("MainHandlerMgr");
    Registry::component<LogoMgr>("LogoMgr");
    Registry::component<TitlePageMgr>("TitlePageMgr");
    Registry::component<MarkMgr>("MarkMgr");
    Registry::component<MainMenuMgr>("MainMenuMgr");
    Registry::handler<MainMenuMgr>("onStageButtonClick", &MainMenuMgr::onStageButtonClick);
    Registry::handler<MainMenuMgr>("onSurvivalButtonClick", &MainMenuMgr::onSurvivalButtonClick);
    Registry::handler<MainMenuMgr>("onPvPButtonClick", &MainMenuMgr::onPvPButtonClick);
    Registry::handler<MainMenuMgr>("OnAdButtonClick", &MainMenuMgr::OnAdButtonClick);
    Registry::handler<MainMenuMgr>("OnDoubleAdButtonClick", &MainMenuMgr::OnDoubleAdButtonClick);
    registerRewardScreens();
    registerCardScreens();
}

} // namespace vorthane
