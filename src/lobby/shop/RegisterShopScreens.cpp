/*
 * Enters the components of the shop, attendance, character board and small reward windows in the
 * registry under their names. Button handlers are entered next to the component they belong to, by
 * a name paired with a method pointer. Components without such a handler, such as the scroll
 * views, are entered alone.
 */
#include "lobby/shop/RegisterShopScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/daily/AttendanceReward.h"
#include "lobby/daily/DailyCellMgr.h"
#include "lobby/daily/DailyScrollViewMgr.h"
#include "lobby/daily/DailyWindowMgr.h"
#include "lobby/menu/CharacterBoardMgr.h"
#include "lobby/menu/PlayerRectMgr.h"
#include "lobby/menu/WeaponDotMgr.h"
#include "lobby/shop/ShopCellMgr.h"
#include "lobby/shop/ShopScrollViewMgr.h"
#include "lobby/shop/ShopWindowMgr.h"
#include "lobby/windows/LevelUpWindowMgr.h"
#include "lobby/windows/RewardListWindowMgr.h"

namespace vorthane {

void registerShopScreens() {
    Registry::component<ShopWindowMgr>("ShopWindowMgr");
    Registry::handler<ShopWindowMgr>("onBackButtonClick", &ShopWindowMgr::onBackButtonClick);
    Registry::component<ShopScrollViewMgr>("ShopScrollViewMgr");
    Registry::component<ShopCellMgr>("ShopCellMgr");
    // All three handlers end in the same press method of the cell, yet each button has its own
    // name and so needs its own entry.
    Registry::handler<ShopCellMgr>("onCoinButtonClick", &ShopCellMgr::onCoinButtonClick);
    Registry::handler<ShopCellMgr>("onDiamondButtonClick", &ShopCellMgr::onDiamondButtonClick);
    Registry::handler<ShopCellMgr>("onAdButtonClick", &ShopCellMgr::onAdButtonClick);

    Registry::component<DailyWindowMgr>("DailyWindowMgr");
    Registry::handler<DailyWindowMgr>("onOKButtonClick", &DailyWindowMgr::onOKButtonClick);
    Registry::handler<DailyWindowMgr>("onBackButtonClick", &DailyWindowMgr::onBackButtonClick);
    Registry::component<DailyScrollViewMgr>("DailyScrollViewMgr");
    Registry::component<DailyCellMgr>("DailyCellMgr");
    Registry::component<AttendanceRewardKeeper>("AttendanceRewardKeeper");

    Registry::component<CharacterBoardMgr>("CharacterBoardMgr");
    Registry::handler<CharacterBoardMgr>("onLeftButtonClick", &CharacterBoardMgr::onLeftButtonClick);
    Registry::handler<CharacterBoardMgr>("onRightButtonClick", &CharacterBoardMgr::onRightButtonClick);
    Registry::component<PlayerRectMgr>("PlayerRectMgr");
    Registry::component<WeaponDotMgr>("WeaponDotMgr");
    // DotMgr has no header of its own in the list above; its declaration comes in through one of
    // the others, as does that of RewardListCellMgr.
    Registry::component<DotMgr>("DotMgr");

    Registry::component<LevelUpWindowMgr>("LevelUpWindowMgr");
    Registry::handler<LevelUpWindowMgr>("onConfirmButtonClick", &LevelUpWindowMgr::onConfirmButtonClick);
    // This is the window the mission list opens for its receive-all button. Its confirm handler
    // shares a name with the level-up window's, and the type tells them apart.
    Registry::component<RewardListWindowMgr>("RewardListWindowMgr");
    Registry::handler<RewardListWindowMgr>("onConfirmButtonClick", &RewardListWindowMgr::onConfirmButtonClick);
    Registry::component<RewardListCellMgr>("RewardListCellMgr");
}

} // namespace vorthane
