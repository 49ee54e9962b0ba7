/*
 * Enters the lobby's components in the registry by name and ties button handler names to their
 * methods. The first call does all the work, partly through the register functions of the lobby's
 * subfolders; later calls return at once. Within this function each component is entered ahead of
 * its own handlers. Handlers are entered per class, so the same handler name can serve several
 * components.
 */
#include "lobby/RegisterLobby.h"

#include "engine/scene/Registry.h"
#include "lobby/boss/RegisterBossScreens.h"
#include "lobby/cards/RegisterCardScreens.h"
#include "lobby/item/ItemButtonMgr.h"
#include "lobby/item/ItemMgr.h"
#include "lobby/menu/MainMenuMgr.h"
#include "lobby/menu/MarkMgr.h"
#include "lobby/options/RegisterOptionScreens.h"
#include "lobby/pvp/RegisterPvPScreens.h"
#include "lobby/rewards/RegisterRewardScreens.h"
#include "lobby/shop/RegisterShopScreens.h"
#include "lobby/stage/StageCellMgr.h"
#include "lobby/stage/StageMgr.h"
#include "lobby/stage/StageRewardWindowMgr.h"
#include "lobby/stage/StageTableViewController.h"
#include "lobby/start/LogoMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/title/TitlePageMgr.h"
#include "lobby/weapons/RegisterWeaponScreens.h"
#include "lobby/weapons/WeaponHaveListMgr.h"
#include "lobby/windows/ConfirmWindowMgr.h"

namespace vorthane {

void registerLobbyComponents() {
    // MainHandlerMgr stands for the whole set: once it is found, everything below is skipped. It
    // is therefore also the first name entered, and an entry added further down needs no check of
    // its own.
    if (Registry::find("MainHandlerMgr"))
        return;
    Registry::component<MainHandlerMgr>("MainHandlerMgr");
    Registry::component<LogoMgr>("LogoMgr");
    Registry::component<TitlePageMgr>("TitlePageMgr");
    Registry::component<MarkMgr>("MarkMgr");
    Registry::component<MainMenuMgr>("MainMenuMgr");
    // The string is the name a handler is looked up by, the pointer the method behind it. Renaming
    // the method alone leaves the lookup name as it was; changing the string changes what a button
    // must ask for.
    Registry::handler<MainMenuMgr>("onStageButtonClick", &MainMenuMgr::onStageButtonClick);
    Registry::handler<MainMenuMgr>("onSurvivalButtonClick", &MainMenuMgr::onSurvivalButtonClick);
    Registry::handler<MainMenuMgr>("onPvPButtonClick", &MainMenuMgr::onPvPButtonClick);
    Registry::handler<MainMenuMgr>("onShopButtonClick", &MainMenuMgr::onShopButtonClick);
    Registry::handler<MainMenuMgr>("onWeaponButtonClick", &MainMenuMgr::onWeaponButtonClick);
    Registry::handler<MainMenuMgr>("onCardButtonClick", &MainMenuMgr::onCardButtonClick);
    Registry::handler<MainMenuMgr>("onCharacterButtonClick", &MainMenuMgr::onCharacterButtonClick);
    // The names mix "on" and "On" at the start. Each string repeats its method's spelling exactly,
    // so keep the case when adding or copying a line.
    Registry::handler<MainMenuMgr>("OnAdButtonClick", &MainMenuMgr::OnAdButtonClick);
    Registry::handler<MainMenuMgr>("OnDoubleAdButtonClick", &MainMenuMgr::OnDoubleAdButtonClick);
    // These functions enter the screens of the other lobby folders. They are called behind the
    // check above, so repeated calls of this function don't run them again.
    registerRewardScreens();
    registerCardScreens();
    registerShopScreens();
    registerWeaponScreens();
    registerOptionScreens();
    registerPvPScreens();
    registerBossScreens();

    Registry::component<ItemMgr>("ItemMgr");
    // Every item button has its own name and its own method instead of one shared handler. A
    // further button of this kind needs both a method in ItemMgr and a line here.
    Registry::handler<ItemMgr>("OnHealthItemButton", &ItemMgr::OnHealthItemButton);
    Registry::handler<ItemMgr>("OnPowerItemButton", &ItemMgr::OnPowerItemButton);
    Registry::handler<ItemMgr>("OnPointItemButton", &ItemMgr::OnPointItemButton);
    Registry::handler<ItemMgr>("OnGrenadeItemButton", &ItemMgr::OnGrenadeItemButton);
    Registry::handler<ItemMgr>("OnBulletTimeItemButton", &ItemMgr::OnBulletTimeItemButton);
    Registry::handler<ItemMgr>("OnMagazineItemButton", &ItemMgr::OnMagazineItemButton);
    Registry::handler<ItemMgr>("OnShieldItemButton", &ItemMgr::OnShieldItemButton);
    Registry::handler<ItemMgr>("OnCriticalItemButton", &ItemMgr::OnCriticalItemButton);
    Registry::handler<ItemMgr>("OnExpUpItemButton", &ItemMgr::OnExpUpItemButton);
    Registry::handler<ItemMgr>("onBuyButtonClick", &ItemMgr::onBuyButtonClick);
    // StageMgr enters a handler of this same name below. The class given as template argument
    // keeps the two apart, so a wrong class here would tie the name to another screen.
    Registry::handler<ItemMgr>("onBackButtonClick", &ItemMgr::onBackButtonClick);
    Registry::handler<ItemMgr>("onGameStartButtonClick", &ItemMgr::onGameStartButtonClick);
    Registry::component<ItemButtonMgr>("ItemButtonMgr");
    Registry::component<BuyButtonMgr>("BuyButtonMgr");
    Registry::component<SelectItemMgr>("SelectItemMgr");

    Registry::component<StageMgr>("StageMgr");
    Registry::handler<StageMgr>("onBackButtonClick", &StageMgr::onBackButtonClick);
    Registry::handler<StageMgr>("OnPressRightButton", &StageMgr::OnPressRightButton);
    Registry::handler<StageMgr>("OnPressLeftButton", &StageMgr::OnPressLeftButton);
    Registry::handler<StageMgr>("onClickAutoTicketButton", &StageMgr::onClickAutoTicketButton);
    // The table controller has no handler of its own here; a click on a stage is entered for the
    // cell, StageCellMgr.
    Registry::component<StageTableViewController>("StageTableViewController");
    Registry::component<StageCellMgr>("StageCellMgr");
    Registry::handler<StageCellMgr>("onCellClick", &StageCellMgr::onCellClick);
    Registry::component<StageRewardWindowMgr>("StageRewardWindowMgr");
    // ConfirmWindowMgr uses this handler name too, again told apart by its class.
    Registry::handler<StageRewardWindowMgr>("onConfirmClick", &StageRewardWindowMgr::onConfirmClick);

    Registry::component<WeaponHaveListMgr>("WeaponHaveListMgr");
    Registry::handler<WeaponHaveListMgr>("OnGameStartButtonClick", &WeaponHaveListMgr::OnGameStartButtonClick);
    // The unusual spelling is part of the registered name and matches the method. Correcting only
    // one of the two strings or callers would break the match between them.
    Registry::handler<WeaponHaveListMgr>("OnCancleButtonClick", &WeaponHaveListMgr::OnCancleButtonClick);
    Registry::component<WeaponHaveScrollViewMgr>("WeaponHaveScrollViewMgr");
    Registry::component<WeaponHaveCellMgr>("WeaponHaveCellMgr");
    Registry::component<ConfirmWindowMgr>("ConfirmWindowMgr");
    Registry::handler<ConfirmWindowMgr>("onConfirmClick", &ConfirmWindowMgr::onConfirmClick);
}

} // namespace vorthane
