/*
 * Enters the mail and mission components in the registry by name, together with the button
 * handlers that can be reached by name. Each component is entered just before its own handler.
 */
#include "lobby/rewards/RegisterRewardScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/rewards/MailCellMgr.h"
#include "lobby/rewards/MailScrollViewMgr.h"
#include "lobby/rewards/MailWindowMgr.h"
#include "lobby/rewards/MissionCellMgr.h"
#include "lobby/rewards/MissionScrollViewMgr.h"
#include "lobby/rewards/MissionWindowMgr.h"
#include "lobby/windows/LobbyWindowOpener.h"

namespace vorthane {

void registerRewardScreens() {
    Registry::component<LobbyWindowOpener>("LobbyWindowOpener");
    // The opener belongs to the lobby's windows but is entered here, and the shop's registration
    // does not repeat it.
    Registry::handler<LobbyWindowOpener>("onOpenClick", &LobbyWindowOpener::onOpenClick);
    Registry::component<MailCellMgr>("MailCellMgr");
    Registry::handler<MailCellMgr>("onReceiveButtonClick", &MailCellMgr::onReceiveButtonClick);
    Registry::component<MailScrollViewMgr>("MailScrollViewMgr");
    Registry::handler<MailScrollViewMgr>("onReceiveAllButtonClick", &MailScrollViewMgr::onReceiveAllButtonClick);
    Registry::component<MailWindowMgr>("MailWindowMgr");
    Registry::handler<MailWindowMgr>("onBackButtonClick", &MailWindowMgr::onBackButtonClick);
    Registry::component<MissionCellMgr>("MissionCellMgr");
    Registry::handler<MissionCellMgr>("onRecvButtonClick", &MissionCellMgr::onRecvButtonClick);
    Registry::component<MissionScrollViewMgr>("MissionScrollViewMgr");
    // The mail list has a handler of the same name; the component type given with it keeps the two
    // apart.
    Registry::handler<MissionScrollViewMgr>("onReceiveAllButtonClick", &MissionScrollViewMgr::onReceiveAllButtonClick);
    Registry::component<MissionWindowMgr>("MissionWindowMgr");
    Registry::handler<MissionWindowMgr>("onBackButtonClick", &MissionWindowMgr::onBackButtonClick);
}

} // namespace vorthane
