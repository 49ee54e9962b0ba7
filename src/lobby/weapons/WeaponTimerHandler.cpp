/*
 * Watches the end times of level-ups and repairs and completes those that have passed. onFrame
 * walks the live weapon list; a due gun is changed in place, saved and announced, and then the
 * weapon page and main menu are refreshed. Finished level-ups also enter a fixed list of waiting
 * ids, where -1 marks a free slot, and they stay there until InitWeaponLevelUpID clears them.
 */
#include "lobby/weapons/WeaponTimerHandler.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/store/DataStoreHandler.h"
#include "engine/scene/Object.h"
#include "foundation/Times.h"
#include "lobby/menu/MainMenuMgr.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/weapons/WeaponMgr.h"
#include "ui/toast/MissionCompleteBarManager.h"

namespace vorthane {

void WeaponTimerHandler::onFrame() {
    if (!MainHandlerMgr::isMainMenuStarted())
        return;
    std::vector<WeaponDataUnit>& weapons = GlobalData::getWeaponHandler().getWeaponList();
    for (size_t i = 0; i < weapons.size(); ++i) {
        // A level-up completes first; the same gun's repair waits for a later frame.
        if (isLevelUpTimeFinish(weapons[i]) || isRepairTimeFinish(weapons[i]))
            refreshLobby();
    }
}

void WeaponTimerHandler::refreshLobby() {
    if (MainHandlerMgr* lobby = MainHandlerMgr::getInstance()) {
        // The page and the menu are each optional, so completion works whichever of them exists.
        if (Object* page = lobby->weaponPage())
            if (auto* weapons = page->getComponent<WeaponMgr>())
                weapons->updateWeapon();
        if (Object* menu = lobby->mainMenu())
            if (auto* mainMenu = menu->getComponent<MainMenuMgr>())
                mainMenu->updateWeaponWaitImage();
    }
}

bool WeaponTimerHandler::isLevelUpTimeFinish(WeaponDataUnit& weapon) {
    const int64_t end = weapon.getLevelUpEndTime();
    // Zero or less means that no level-up is running. The end must lie strictly in the past: with
    // an end of 1000, nothing happens at 1000 and the gun is finished at 1001.
    if (end <= 0 || end >= Times::getNowTime())
        return false;
    levelupProc(weapon);
    return true;
}

bool WeaponTimerHandler::isRepairTimeFinish(WeaponDataUnit& weapon) {
    const int64_t end = weapon.getRepairEndTime();
    if (end <= 0 || end >= Times::getNowTime())
        return false;
    repairProc(weapon);
    return true;
}

void WeaponTimerHandler::levelupProc(WeaponDataUnit& weapon) {
    weapon.upgradeLevel();
    // Clearing the end time keeps the next frame from raising the level again.
    weapon.setLevelUpEndTime(0);
    WeaponUnlockHandler(GlobalData::getWeaponHandler()).check();
    MissionSaveData& missions = GlobalData::getMissionHandler();
    missions.addRecordCount(MISSION_LEVEL_UP, 1, 1);
    if (weapon.getLevel() == WeaponDefine::MAX_LEVEL)
        missions.addRecordCount(MISSION_LEVEL_NINE, 1, 1);
    // Saved after the level, the cleared time, the unlock check and the mission counts, so one
    // save holds them all.
    DataStoreHandler::save();
    makeWeaponLevelUpFinish(weapon.getID(), weapon.getLevel());
}

void WeaponTimerHandler::makeWeaponLevelUpFinish(int weaponId, int level) {
    // Until the tutorial has ended, a level-up gives neither a toast nor a waiting result.
    if (!GlobalData::getTutorialHandler().isTutorialEnd())
        return;
    const MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    // On the weapon page the toast is left out, but the id is still queued below.
    if (!(lobby && lobby->isWeaponPage()))
        if (MissionCompleteBarManager* toasts = MissionCompleteBarManager::GetInstance())
            toasts->showLevelUpCompeleteBar(&object(), weaponId, level);
    SetWeaponLevelUpIDList(weaponId);
}

void WeaponTimerHandler::repairProc(WeaponDataUnit& weapon) {
    weapon.setRepairEndTime(0);
    weapon.setDurability(1.0f);
    if (MissionCompleteBarManager* toasts = MissionCompleteBarManager::GetInstance())
        toasts->showRepairCompeleteBar(&object(), weapon.getID());
    DataStoreHandler::save();
}

// Completes due repairs only; level-ups are left alone and the lobby isn't refreshed from here.
void WeaponTimerHandler::checkRepairTimeFinish() {
    for (WeaponDataUnit& weapon : GlobalData::getWeaponHandler().getWeaponList())
        isRepairTimeFinish(weapon);
}

// Takes the first free slot. When all 100 are taken the id is not stored, and a gun added twice
// holds two slots.
void WeaponTimerHandler::SetWeaponLevelUpIDList(int weaponId) {
    if (auto free = std::find(mWeaponLevelUpIDList.begin(), mWeaponLevelUpIDList.end(), -1);
        free != mWeaponLevelUpIDList.end())
        *free = weaponId;
}

int WeaponTimerHandler::GetWeaponLevelUpIDCount() const {
    return int(
        std::count_if(mWeaponLevelUpIDList.begin(), mWeaponLevelUpIDList.end(), [](int id) { return id != -1; }));
}

// Goes by slot, not by age: with 3 and 7 waiting, clearing 3 and adding 9 puts 9 in the first
// slot, so 9 comes before 7.
int WeaponTimerHandler::GetWeaponLevelUpID() const {
    for (int id : mWeaponLevelUpIDList)
        if (id != -1)
            return id;
    return -1;
}

// Frees every slot that holds this id, duplicates included.
void WeaponTimerHandler::InitWeaponLevelUpID(int weaponId) {
    std::replace(mWeaponLevelUpIDList.begin(), mWeaponLevelUpIDList.end(), weaponId, -1);
}

} // namespace vorthane
