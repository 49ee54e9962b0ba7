#include "lobby/rewards/RegisterRewardScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/rewards/MailCellMgr.h"
#include "lobby/rewards/MailScrollViewMgr.h"
#include "lobby/rewards/MailWindowMgr.h"

namespace vorthane {

void registerRewardScreens() {
    Registry::component<MailCellMgr>("MailCellMgr");
    Registry::handler<MailCellMgr>("onReceiveButtonClick", &MailCellMgr::onReceiveButtonClick);
    Registry::component<MailScrollViewMgr>("MailScrollViewMgr");
    Registry::handler<MailScrollViewMgr>("onReceiveAllButtonClick", &MailScrollViewMgr::onReceiveAllButtonClick);
    Registry::component<MailWindowMgr>("MailWindowMgr");
    Registry::handler<MailWindowMgr>("onBackButtonClick", &MailWindowMgr::onBackButtonClick);
}

} // namespace vorthane
