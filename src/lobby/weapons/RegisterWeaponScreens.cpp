/*
 * Gives the registry a name for each component type of the weapon screens, and names for the click
 * methods of those that have buttons. Names are plain strings set beside the type or member
 * pointer, so the two can differ and are kept in step by hand.
 */
#include "lobby/weapons/RegisterWeaponScreens.h"

#include "engine/scene/Registry.h"
#include "lobby/weapons/GuageMgr.h"
#include "lobby/weapons/WeaponBoardMgr.h"
#include "lobby/weapons/WeaponButtonMgr.h"
#include "lobby/weapons/WeaponDataMgr.h"
#include "lobby/weapons/WeaponLevelMgr.h"
#include "lobby/weapons/WeaponMgr.h"
#include "lobby/weapons/WeaponOpenWindowMgr.h"
#include "lobby/weapons/WeaponScrollViewMgr.h"
#include "lobby/weapons/WeaponTimerHandler.h"
#include "lobby/weapons/WeaponUpgradeWindow.h"

namespace vorthane {

void registerWeaponScreens() {
    Registry::component<WeaponMgr>("WeaponMgr");
    // The type is given together with the method name because the name alone is not unique:
    // WeaponUpgradeWindow registers an onBackButtonClick as well.
    Registry::handler<WeaponMgr>("onBackButtonClick", &WeaponMgr::onBackButtonClick);
    Registry::component<WeaponScrollViewMgr>("WeaponScrollViewMgr");
    // This type, like WeaponLevelBarMgr and WeaponEventWindowMgr below, has no header named after
    // it in the include list; its declaration arrives through one of the other weapon headers, so
    // dropping an include that looks unused can break this function.
    Registry::component<WeaponCellMgr>("WeaponCellMgr");
    Registry::component<WeaponBoardMgr>("WeaponBoardMgr");
    Registry::component<WeaponDataMgr>("WeaponDataMgr");
    Registry::component<GuageMgr>("GuageMgr");
    Registry::component<WeaponLevelMgr>("WeaponLevelMgr");
    Registry::component<WeaponLevelBarMgr>("WeaponLevelBarMgr");

    Registry::component<WeaponButtonMgr>("WeaponButtonMgr");
    Registry::handler<WeaponButtonMgr>("onRightButtonClick", &WeaponButtonMgr::onRightButtonClick);
    Registry::handler<WeaponButtonMgr>("onLeftButtonClick", &WeaponButtonMgr::onLeftButtonClick);
    Registry::handler<WeaponButtonMgr>("onEquipButtonClick", &WeaponButtonMgr::onEquipButtonClick);
    Registry::handler<WeaponButtonMgr>("onUnEquipButtonClick", &WeaponButtonMgr::onUnEquipButtonClick);
    Registry::handler<WeaponButtonMgr>("onLevelUpButtonClick", &WeaponButtonMgr::onLevelUpButtonClick);
    Registry::handler<WeaponButtonMgr>("onUnLockButtonClick", &WeaponButtonMgr::onUnLockButtonClick);
    Registry::handler<WeaponButtonMgr>("onBuyButtonClick", &WeaponButtonMgr::onBuyButtonClick);
    Registry::handler<WeaponButtonMgr>("onRepairButtonClick", &WeaponButtonMgr::onRepairButtonClick);

    Registry::component<WeaponTimerHandler>("WeaponTimerHandler");
    Registry::component<WeaponUpgradeWindow>("WeaponUpgradeWindow");
    Registry::handler<WeaponUpgradeWindow>("onBackButtonClick", &WeaponUpgradeWindow::onBackButtonClick);
    Registry::handler<WeaponUpgradeWindow>("onConfirmButtonClick", &WeaponUpgradeWindow::onConfirmButtonClick);
    Registry::component<WeaponOpenWindowMgr>("WeaponOpenWindowMgr");
    // The two windows spell their handlers differently, OnOKButtonClick here and onOKButtonClick
    // for WeaponEventWindowMgr. Renaming a method changes the member pointer but leaves the
    // registered string as it was.
    Registry::handler<WeaponOpenWindowMgr>("OnOKButtonClick", &WeaponOpenWindowMgr::OnOKButtonClick);
    Registry::handler<WeaponOpenWindowMgr>("OnBuyButtonClick", &WeaponOpenWindowMgr::OnBuyButtonClick);
    Registry::component<WeaponEventWindowMgr>("WeaponEventWindowMgr");
    Registry::handler<WeaponEventWindowMgr>("onOKButtonClick", &WeaponEventWindowMgr::onOKButtonClick);
}

} // namespace vorthane
