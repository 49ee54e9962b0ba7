#include "lobby/cards/RegisterCardScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/cards/LotteryEventMgr.h"
#include "lobby/cards/LotteryWindowMgr.h"

namespace vorthane {

void registerCardScreens() {
    using W = LotteryWindowMgr;
    Registry::component<W>("LotteryWindowMgr");
    Registry::handler<W>("onNormalButtonClick", &W::onNormalButtonClick);
    Registry::handler<W>("onPremiumButtonClick", &W::onPremiumButtonClick);
    Registry::handler<W>("OnNormalNoticeButton", &W::OnNormalNoticeButton);
    Registry::handler<W>("OnPremiumNoticeButton", &W::OnPremiumNoticeButton);
    Registry::handler<W>("onBackButtonClick", &W::onBackButtonClick);
    Registry::component<LotteryEventMgr>("LotteryEventMgr");
    Registry::handler<LotteryEventMgr>("onOKButtonClick", &LotteryEventMgr::onOKButtonClick);
}

} // namespace vorthane
