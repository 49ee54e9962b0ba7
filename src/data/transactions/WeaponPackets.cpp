/*
 * Carries out the weapon transactions of the lobby: buying, upgrading, repairing, unlocking and
 * equipping. Each send looks up what it needs, settles the price through answerPayment where there
 * is one, changes the weapon and saves. Upgrades and repairs only set an end time here, and
 * WaitingFinishPacket pays to have the lobby finish them at once. Purchases, unlocks and the
 * tutorial gift share takeIntoHand and then recount the owned weapons, in that order, since the
 * count depends on the new state.
 */
#include "data/transactions/WeaponPackets.h"

#include "data/GlobalData.h"
#include "data/defines/AssetDefine.h"
#include "data/prices/ChargeData.h"
#include "data/records/MissionSaveData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/seams/DataSeams.h"
#include "data/store/DataStoreHandler.h"
#include "foundation/Times.h"

namespace vorthane {
namespace {

// States are ordered numbers, so every state below FINISHED counts as running.
bool tutorialRuns() {
    return GlobalData::getTutorialHandler().getState() < TutorialHandler::FINISHED;
}

/// Pays a price, free while the tutorial runs when `freeInTutorial`.
int pay(int priceType, int price, bool freeInTutorial) {
    // The 1 is calPrice's answer for a paid price, so answerPayment reports success although
    // nothing was taken.
    return freeInTutorial && tutorialRuns() ? 1 : GlobalData::calPrice(priceType, price);
}

// Sets the achievement to the current total, so calling it again with the same weapons changes
// nothing.
void countOwnedWeapons() {
    GlobalData::getMissionHandler().setRecordCount(MissionDefine::ID_ACHIEVEMENT_WEAPON,
                                                   GlobalData::getWeaponHandler().getHaveWeaponCount(), 1);
}

// Marks the weapon as owned and equipped. The list of equipped weapons and the weapon's own flag
// are separate records and must change together.
void takeIntoHand(WeaponDataUnit& weapon) {
    weapon.setState(WeaponDefine::STATE_HAVE);
    GlobalData::getWeaponHandler().moveEquip(weapon.getID());
    weapon.setEquip(true);
}

} // namespace

void BuyWeaponPacket::send(int weaponId, DataQueue* stream) {
    WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(weaponId);
    const ChargeUnit* prices = ChargeData::getWeaponLevelUp(WeaponDefine::getWeaponIndexByID(weaponId));
    if (!weapon || !prices)
        return;
    // Row 0 of the level-up list is the purchase price; the level-ups take the row of the level
    // passed in.
    const int priceType = prices->getPriceType(0);
    if (!answerPayment(stream, pay(priceType, prices->getPrice(0), true), shortageCode(priceType)))
        return;
    takeIntoHand(*weapon);
    countOwnedWeapons();
    DataStoreHandler::save();
}

void LevelUpWeaponPacket::send(int weaponId, int level, DataQueue* stream) {
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    WeaponDataUnit* weapon = weapons.getWeaponDataByID(weaponId);
    const int roster = WeaponDefine::getWeaponIndexByID(weaponId);
    const ChargeUnit* levelUp = ChargeData::getWeaponLevelUp(roster);
    const ChargeUnit* classUp = ChargeData::getWeaponClassUp(roster);
    if (!weapon || !levelUp || !classUp)
        return;
    const bool classStep = weapon->getClassLevel() == WeaponDefine::CLASS_S;
    const ChargeUnit& list = classStep ? *classUp : *levelUp;
    // A class-S weapon uses the class-up list, row 0 when its condition is met and row 1 when it
    // is not. Others use their level: level 3 reads row 3 of the level-up list.
    const int row = classStep ? (weapons.isClassUpCondition(*weapon) ? 0 : 1) : level;
    const int priceType = list.getPriceType(row);
    if (!answerPayment(stream, pay(priceType, list.getPrice(row), true), shortageCode(priceType)))
        return;
    if (weapon->getLevel() >= WeaponDefine::MAX_LEVEL) {
        sendError(stream, PacketDefine::ERROR_DEFAULT, dialog(8));
        return;
    }
    // The duration comes from the weapon's stored level, not from the argument, and the level
    // itself stays unchanged here.
    weapon->setLevelUpEndTime(Times::getNowTime() + WeaponDefine::getLevelUpTime(weaponId, weapon->getLevel()));
    DataStoreHandler::save();
}

void RepairWeaponPacket::send(int weaponId, DataQueue& stream) {
    WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(weaponId);
    if (!weapon)
        return;
    // One rate feeds both the price and the end time, so the player pays for the same wear that
    // the timer runs for.
    const float rate = WeaponDefine::getRepairRate(weaponId);
    const int priceType = WeaponDefine::getRepairPriceType(weaponId);
    const int price = WeaponDefine::getRepairPrice(weaponId, rate, weapon->getLevel());
    if (!answerPayment(&stream, GlobalData::calPrice(priceType, price), shortageCode(priceType)))
        return;
    weapon->setRepairEndTime(WeaponDefine::getRepairEndTime(weaponId, rate, weapon->getLevel()));
    stream.Add(static_cast<int32_t>(weaponId));
    DataStoreHandler::save();
}

void WaitingFinishPacket::send(int type, int weaponId, int priceType, int price, DataQueue& stream) {
    if (!answerPayment(&stream, GlobalData::calPrice(priceType, price), PacketDefine::ERROR_SHORTAGE_DIAMOND))
        return;
    // Every type other than 1 finishes a level-up.
    if (type == 1)
        dataSeams().lobby->finishRepair(weaponId);
    else
        dataSeams().lobby->finishLevelUp(weaponId);
    stream.Add(static_cast<int32_t>(weaponId));
    DataStoreHandler::save();
}

void UnlockWeaponPacket::send(int type, int weaponId, DataQueue* stream) {
    WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(weaponId);
    if (!weapon)
        return;
    // A reveal costs nothing: it keeps this 1 and passes answerPayment as if paid.
    int paid = 1;
    if (type == TYPE_UNLOCK) {
        const ChargeUnit& unlock = ChargeData::getWeaponUnlock();
        const int row = WeaponDefine::getWeaponIndexByID(weaponId);
        paid = pay(unlock.getPriceType(row), unlock.getPrice(row), true);
    }
    if (!answerPayment(stream, paid, PacketDefine::ERROR_SHORTAGE_DIAMOND))
        return;
    if (type == TYPE_REVEAL) {
        // A reveal changes only the state; the weapon is neither owned nor equipped yet. Its
        // answer also carries the id, which an unlock's does not.
        weapon->setState(WeaponDefine::STATE_UNLOCK);
        if (stream)
            stream->Add(static_cast<int32_t>(weaponId));
    } else if (type == TYPE_UNLOCK) {
        takeIntoHand(*weapon);
        countOwnedWeapons();
    }
    WeaponUnlockHandler().check();
    DataStoreHandler::save();
}

void SelectWeaponPacket::send(int weaponId, DataQueue& stream) {
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    WeaponDataUnit* weapon = weapons.getWeaponDataByID(weaponId);
    stream.Clear();
    if (!weapon)
        return;
    if (weapon->isEquip()) {
        // The count still includes this weapon, so at least two must be equipped before one may
        // go: from two, one remains.
        if (weapons.getEquipWeaponCount() < 2) {
            sendError(stream, dialog(11));
            return;
        }
        weapons.moveUnequip(weaponId);
        weapon->setEquip(false);
    } else {
        weapons.moveEquip(weaponId);
        weapon->setEquip(true);
    }
    stream.Add(int32_t{PacketDefine::SUCCESS});
    // Read after the change, so the caller gets the new state: true when the weapon was just
    // equipped.
    stream.Add(weapon->isEquip());
    DataStoreHandler::save();
}

void TutorialRewardPacket::send(int weaponId) {
    WeaponSaveData& weapons = GlobalData::getWeaponHandler();
    WeaponDataUnit* weapon = weapons.getWeaponDataByID(weaponId);
    if (!weapon)
        return;
    takeIntoHand(*weapon);
    // This weapon is also moved within the equipped order, which the other weapons skip.
    if (weaponId == WeaponDefine::IZH_43)
        weapons.moveLeft(weapon->getIndex(), 0);
    countOwnedWeapons();
    DataStoreHandler::save();
}

} // namespace vorthane
