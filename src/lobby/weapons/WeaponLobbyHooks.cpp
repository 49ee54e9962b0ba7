/*
 * Routes a finished repair or level-up to the weapon timer on the lobby object. When there is no
 * lobby, no timer on it or no record for the id, the base class finishes the job instead, so the
 * call is not lost.
 */
#include "lobby/weapons/WeaponLobbyHooks.h"

#include "data/GlobalData.h"
#include "data/records/WeaponSaveData.h"
#include "engine/scene/Object.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/weapons/WeaponTimerHandler.h"

namespace vorthane {
namespace {

// Looked up on each call rather than stored, because the lobby can come and go between calls.
WeaponTimerHandler* weaponTimer() {
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    return lobby ? lobby->object().getComponent<WeaponTimerHandler>() : nullptr;
}

} // namespace

void WeaponLobbyHooks::finishRepair(int weaponId) {
    WeaponTimerHandler* timer = weaponTimer();
    WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(weaponId);
    if (timer && weapon)
        timer->repairProc(*weapon);
    else
        InterfaceLobbyHooks::finishRepair(weaponId);
}

void WeaponLobbyHooks::finishLevelUp(int weaponId) {
    WeaponTimerHandler* timer = weaponTimer();
    WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(weaponId);
    if (timer && weapon)
        timer->levelupProc(*weapon);
    else
        InterfaceLobbyHooks::finishLevelUp(weaponId);
}

} // namespace vorthane
