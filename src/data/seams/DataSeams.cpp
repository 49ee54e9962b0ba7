/*
 * Supplies the default seams and the single shared set through which game data reaches them. The
 * default lobby hooks complete a repair or level-up directly on the weapon record and ignore
 * unknown ids.
 */
#include "data/seams/DataSeams.h"

#include "data/GlobalData.h"
#include "data/records/WeaponSaveData.h"

namespace vorthane {

void LobbyHooks::finishRepair(int weaponId) {
    if (WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(weaponId)) {
        weapon->setDurability(1);
        weapon->setRepairEndTime(0);
    }
}

void LobbyHooks::finishLevelUp(int weaponId) {
    if (WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(weaponId)) {
        // At top level this changes nothing, yet the timer is still cleared.
        weapon->upgradeLevel();
        weapon->setLevelUpEndTime(0);
    }
}

namespace {

TextLines sTexts;
CloudSaves sCloud;
Achievements sAchievements;
LobbySounds sSounds;
StatsByLevel sStats;
LobbyHooks sLobby;

DataSeams defaults() {
    return {&sTexts, &sCloud, &sAchievements, &sSounds, &sStats, &sLobby};
}

} // namespace

DataSeams& dataSeams() {
    // Built on first use and returned by reference, so replacing a pointer takes effect for later
    // callers.
    static DataSeams seams = defaults();
    return seams;
}

void resetDataSeams() {
    dataSeams() = defaults();
}

} // namespace vorthane
