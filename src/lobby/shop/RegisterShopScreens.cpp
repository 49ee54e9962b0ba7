#include "lobby/shop/RegisterShopScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/daily/AttendanceReward.h"
#include "lobby/daily/DailyCellMgr.h"
#include "lobby/daily/DailyScrollViewMgr.h"
#include "lobby/daily/DailyWindowMgr.h"
#include "lobby/shop/ShopCellMgr.h"
#include "lobby/shop/ShopScrollViewMgr.h"
#include "lobby/shop/ShopWindowMgr.h"

namespace vorthane {

void registerShopScreens() {
    Registry::component<ShopWindowMgr>("ShopWindowMgr");
    Registry::handler<ShopWindowMgr>("onBackButtonClick", &ShopWindowMgr::onBackButtonClick);
    Registry::component<ShopScrollViewMgr>("ShopScrollViewMgr");
    Registry::component<ShopCellMgr>("ShopCellMgr");
    Registry::handler<ShopCellMgr>("onCoinButtonClick", &ShopCellMgr::onCoinButtonClick);
    Registry::handler<ShopCellMgr>("onDiamondButtonClick", &ShopCellMgr::onDiamondButtonClick);
    Registry::handler<ShopCellMgr>("onAdButtonClick", &ShopCellMgr::onAdButtonClick);

    Registry::component<DailyWindowMgr>("DailyWindowMgr");
    Registry::handler<DailyWindowMgr>("onOKButtonClick", &DailyWindowMgr::onOKButtonClick);
    Registry::handler<DailyWindowMgr>("onBackButtonClick", &DailyWindowMgr::onBackButtonClick);
    Registry::component<DailyScrollViewMgr>("DailyScrollViewMgr");
    Registry::component<DailyCellMgr>("DailyCellMgr");
    Registry::component<AttendanceRewardKeeper>("AttendanceRewardKeeper");
}

} // namespace vorthane
