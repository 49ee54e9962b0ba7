/*
 * Keeps the player's weapon records and decides when locked ones become available. A new list
 * holds one record per roster entry, and lookups reach a record by list position, by id or by
 * order index, which are three different numbers. Ordering and equipping are delegated to
 * ordered_units, working on the same vector. Unlocking runs in two steps:
 * WeaponUnlockHandler::check() compares progress with a goal and raises the state and show state,
 * then getUnlockWeapon() reports that weapon until resetShowState() is called for it.
 */
#include "data/records/WeaponSaveData.h"

#include <algorithm>
#include <array>
#include <string>

#include "data/GlobalData.h"
#include "data/records/BossHandler.h"
#include "data/records/CardSaveData.h"
#include "data/records/OrderedUnits.h"
#include "data/records/StageSaveData.h"
#include "foundation/Log.h"
#include "foundation/Times.h"

namespace vorthane {

WeaponDataUnit::WeaponDataUnit(int index, int id, std::optional<std::string> name, int state, int classLevel, int level,
                               bool equip, float durability, int64_t repairEnd, int64_t levelUpEnd)
    : iID(id), strName(std::move(name)), iState(state), iClassLevel(classLevel), iLevel(level), bEquip(equip),
      iIndex(index), fDurability(durability), lRepairEndTime(repairEnd), lLevelUpEndTime(levelUpEnd) {}

// Assigns from the full constructor because the default constructor calls init() and would recurse
// without end.
void WeaponDataUnit::init() {
    *this = WeaponDataUnit(-1, 0, std::nullopt, 0, 0, 0, false, 1, 0, 0);
}

// The show state is not a constructor argument, so it is back at 0 after a copy; plain assignment
// would carry it over.
void WeaponDataUnit::copy(const WeaponDataUnit& other) {
    *this = WeaponDataUnit(other.getIndex(), other.getID(), other.getName(), other.getState(), other.getClassLevel(),
                           other.getLevel(), other.isEquip(), other.getDurability(), other.getRepairEndTime(),
                           other.getLevelUpEndTime());
}

bool WeaponDataUnit::upgradeClass() {
    if (getClassLevel() >= WeaponDefine::CLASS_S)
        return false;
    iClassLevel.cal(1);
    return true;
}

// Changes the level only and leaves the level-up timer to the caller, as
// LobbyHooks::finishLevelUp() shows. A weapon at level 9 stays there and gives false.
bool WeaponDataUnit::upgradeLevel() {
    if (!checkUpgradeLevel())
        return false;
    iLevel.cal(1);
    return true;
}

void WeaponDataUnit::setEquip(bool equip) {
    if (!equip || isState(WeaponDefine::STATE_HAVE))
        bEquip = equip;
}

// An end time of 0 means no repair. Once the time has passed this turns false by itself, but the
// durability is not restored here; LobbyHooks::finishRepair() does that.
bool WeaponDataUnit::isRepairing() const {
    return lRepairEndTime > 0 && Times::getNowTime() < lRepairEndTime;
}

bool WeaponDataUnit::isDoingLevelUp() const {
    return lLevelUpEndTime > 0 && Times::getNowTime() < lLevelUpEndTime;
}

void WeaponDataUnit::log() const {
    Log::Print("iIndex = " + std::to_string(iIndex));
    Log::Print("iID = " + std::to_string(getID()));
    Log::Print("strName = " + strName.value_or(""));
    Log::Print("iState = " + std::to_string(getState()));
}

void WeaponSaveData::init() {
    mWeaponList.clear();
    set();
}

// Appends without clearing, so a call on a filled list would add a second record for each weapon;
// init() empties the list first.
void WeaponSaveData::set() {
    int nextIndex = 2;
    for (int index = 0; index < WeaponDefine::WEAPON_COUNT; ++index) {
        const int id = WeaponDefine::getWeaponIDByDefaultIndex(index);
        const bool starting = id == WeaponDefine::K_9 || id == WeaponDefine::COLT1911;
        // The two starting weapons are equipped and take places 0 and 1, which keeps the equipped
        // block at the front. The others are numbered from 2 to 19 in roster order.
        const int order = id == WeaponDefine::K_9 ? 0 : id == WeaponDefine::COLT1911 ? 1 : nextIndex++;
        mWeaponList.emplace_back(order, id, WeaponDefine::GetWeaponName(id),
                                 starting ? WeaponDefine::STATE_HAVE : WeaponDefine::STATE_LOCK, WeaponDefine::CLASS_D,
                                 1, starting, 1.0f, 0, 0);
    }
}

// The position is the place in the vector, neither the weapon id nor the order index. The pointer
// leads into the vector, so don't keep it across init(), load() or an added record.
WeaponDataUnit* WeaponSaveData::getWeaponData(int position) {
    return ordered_units::at(mWeaponList, position);
}

int WeaponSaveData::getWeaponID(int position) {
    return ordered_units::idOf(getWeaponData(position));
}

WeaponDataUnit* WeaponSaveData::getWeaponDataByID(int id) {
    return ordered_units::byId(mWeaponList, id);
}

WeaponDataUnit* WeaponSaveData::getWeaponDataOrder(int orderIndex) {
    return ordered_units::byOrder(mWeaponList, orderIndex);
}

int WeaponSaveData::getWeaponOrderIndexByID(int id) {
    return ordered_units::orderOf(getWeaponDataByID(id));
}

// Gives -1 both for an unknown id and for a weapon that is not equipped.
int WeaponSaveData::getEquipWeaponOrderIndexByID(int id) {
    const WeaponDataUnit* weapon = getWeaponDataByID(id);
    return weapon && weapon->isEquip() ? weapon->getIndex() : -1;
}

int WeaponSaveData::getWeaponIDByOrderIndex(int orderIndex) {
    return ordered_units::idOf(getWeaponDataOrder(orderIndex));
}

void WeaponSaveData::setWeaponData(int position, const WeaponDataUnit& weapon) {
    ordered_units::insertAt(mWeaponList, position, weapon);
}

bool WeaponSaveData::moveLeft(int now, int min) {
    return ordered_units::moveLeft(mWeaponList, now, min);
}

bool WeaponSaveData::moveRight(int now, int max) {
    return ordered_units::moveRight(mWeaponList, now, max);
}

int WeaponSaveData::getMaxEquipIndex() const {
    return ordered_units::maxEquipIndex(mWeaponList);
}

void WeaponSaveData::moveEquip(int id) {
    ordered_units::moveEquip(mWeaponList, id);
}

void WeaponSaveData::moveUnequip(int id) {
    ordered_units::moveUnequip(mWeaponList, id);
}

bool WeaponSaveData::upgradeLevel(int id) {
    WeaponDataUnit* weapon = getWeaponDataByID(id);
    return weapon && weapon->upgradeLevel();
}

bool WeaponSaveData::upgradeClass(int id) {
    WeaponDataUnit* weapon = getWeaponDataByID(id);
    return weapon && weapon->upgradeClass();
}

int WeaponSaveData::getEquipWeaponCount() const {
    return ordered_units::equipCount(mWeaponList);
}

int WeaponSaveData::getHaveWeaponCount() const {
    return static_cast<int>(std::count_if(mWeaponList.begin(), mWeaponList.end(),
                                          [](const WeaponDataUnit& w) { return w.isState(WeaponDefine::STATE_HAVE); }));
}

// A weapon worn down to 0 is still left out after its repair time has passed, until its durability
// is set again.
int WeaponSaveData::getBringWeaponCount() const {
    return static_cast<int>(std::count_if(mWeaponList.begin(), mWeaponList.end(), [](const WeaponDataUnit& w) {
        return w.isEquip() && !w.isDoingLevelUp() && !w.isRepairing() && w.getDurability() > 0;
    }));
}

WeaponDataUnit* WeaponSaveData::getEquipWeaponData(int n) {
    return ordered_units::equipAt(mWeaponList, n);
}

int WeaponSaveData::getEquipWeaponID(int n) {
    return ordered_units::idOf(getEquipWeaponData(n));
}

int WeaponSaveData::getEquipWeaponIndex(int id) const {
    return ordered_units::equipPosition(mWeaponList, id);
}

bool WeaponSaveData::hasWeaponType(int type) const {
    return std::any_of(mWeaponList.begin(), mWeaponList.end(), [type](const WeaponDataUnit& w) {
        return w.isState(WeaponDefine::STATE_HAVE) && WeaponDefine::GetWeaponType(w.getID()) == type;
    });
}

bool WeaponSaveData::isUnlockWeapon(int position) {
    const WeaponDataUnit* weapon = getWeaponData(position);
    // Show state 1 marks an unlock still to be shown. It is not among the saved fields, so a
    // weapon loaded as STATE_UNLOCK is not reported here.
    return weapon && weapon->isState(WeaponDefine::STATE_UNLOCK) && weapon->getShowState() == 1;
}

bool WeaponSaveData::hasUnlockWeapon() {
    return getUnlockWeapon() != nullptr;
}

// Returns the first match in list order. When several weapons are waiting, the next one appears
// only after resetShowState() for this one.
WeaponDataUnit* WeaponSaveData::getUnlockWeapon() {
    for (int position = 0; position < getWeaponCount(); ++position)
        if (isUnlockWeapon(position))
            return getWeaponData(position);
    return nullptr;
}

void WeaponSaveData::resetShowState(int id) {
    if (WeaponDataUnit* weapon = getWeaponDataByID(id))
        weapon->setShowState(0);
}

int WeaponSaveData::getClassUpConditionWeaponID(const WeaponDataUnit& weapon) {
    // Indexed by weapon id, each entry names the weapon that must be ahead before a class upgrade:
    // the Colt (0) depends on the sawed-off shotgun (2), that one on the SCAR-L (17). The links
    // form one ring through all 20 weapons, so changing a single entry breaks it.
    constexpr std::array<int, WeaponDefine::WEAPON_COUNT> CONDITION = {2, 11, 17, 8,  0, 14, 5, 6,  18, 12,
                                                                       3, 7,  13, 19, 4, 9,  1, 15, 16, 10};
    const int id = weapon.getID();
    return id >= 0 && id < WeaponDefine::WEAPON_COUNT ? CONDITION[static_cast<size_t>(id)] : 0;
}

bool WeaponSaveData::isClassUpCondition(const WeaponDataUnit& weapon) {
    const WeaponDataUnit* condition = getWeaponDataByID(getClassUpConditionWeaponID(weapon));
    if (!condition)
        return false;
    // A weapon of class C passes if its condition weapon is class B or higher at whatever level,
    // or class C at level 9. A class D condition weapon fails even at level 9.
    return condition->getClassLevel() > weapon.getClassLevel() ||
           (condition->getClassLevel() == weapon.getClassLevel() && condition->getLevel() == WeaponDefine::MAX_LEVEL);
}

// Keeps a pointer without owning it, so the weapon data must outlive the handler.
WeaponUnlockHandler::WeaponUnlockHandler(WeaponSaveData& weapons) : mWeaponHandler(&weapons) {}

WeaponUnlockHandler::WeaponUnlockHandler() : mWeaponHandler(&GlobalData::getWeaponHandler()) {}

int64_t WeaponUnlockHandler::getTotalCount(int id) {
    // Indexed by weapon id, in the unit getCount() uses for that weapon: 65 for the M134 is an
    // account level, 10 for the M16 a number of weapons at top level. A goal of 0 means check()
    // will not unlock it.
    constexpr std::array<int64_t, WeaponDefine::WEAPON_COUNT> GOALS = {0, 10, 30, 15, 65, 150000, 50, 10,    5,     15,
                                                                       0, 3,  6,  30, 7,  7,      15, 40000, 70000, 2};
    return id >= 0 && id < WeaponDefine::WEAPON_COUNT ? GOALS[static_cast<size_t>(id)] : 0;
}

int64_t WeaponUnlockHandler::getCount(int id) {
    const WeaponDataUnit* weapon = mWeaponHandler->getWeaponDataByID(id);
    // Progress is measured for locked weapons only, so it falls back to 0 once a weapon is
    // unlocked.
    if (!weapon || !weapon->isState(WeaponDefine::STATE_LOCK) || id < 1 || id >= WeaponDefine::WEAPON_COUNT)
        return 0;
    const auto maxLevelWeapons = [this] {
        return std::count_if(mWeaponHandler->getWeaponList().begin(), mWeaponHandler->getWeaponList().end(),
                             [](const WeaponDataUnit& w) { return w.getLevel() >= WeaponDefine::MAX_LEVEL; });
    };
    const auto cardsAbove = [](int classLevel) {
        CardSaveData& cards = GlobalData::getCardData();
        int64_t count = 0;
        // The comparison adds 1 for each card strictly above the given class level and 0 for the
        // others.
        for (int i = 0; i < cards.getCardCount(); ++i)
            count += cards.getCardDataByIndex(i)->getClassLevel() > classLevel;
        return count;
    };
    switch (id) {
    case WeaponDefine::M16:
    case WeaponDefine::RPG_7:
    case WeaponDefine::REVOLVER:
        return maxLevelWeapons();
    case WeaponDefine::SAWED_OFF_SHOTGUN:
    case WeaponDefine::SPAS_12:
        // Turns the zero-based area index into a number of areas: index 29 meets the sawed-off
        // shotgun's goal of 30.
        return GlobalData::getStageHandler().getLastOpenAreaIndex() + 1;
    case WeaponDefine::M134:
    case WeaponDefine::M4_SUPER_90:
    case WeaponDefine::UZI:
    case WeaponDefine::IZH_43:
    case WeaponDefine::GLOCK18:
        return GlobalData::getLevel();
    case WeaponDefine::AK47:
    case WeaponDefine::SCAR_L:
    case WeaponDefine::UMP45:
        return GlobalData::getGamePlayData().getMaxSurvivalPoint();
    case WeaponDefine::P90:
        return cardsAbove(1);
    case WeaponDefine::G36K:
        return cardsAbove(2);
    case WeaponDefine::MP_5:
        return GlobalData::getCardData().getCardCount();
    case WeaponDefine::FAMAS_F1:
    case WeaponDefine::KSG_15:
        return GlobalData::getAttendanceCount();
    default:
        return 0;
    }
}

bool WeaponUnlockHandler::check() {
    bool changed = false;
    for (WeaponDataUnit& weapon : mWeaponHandler->getWeaponList()) {
        const int id = weapon.getID();
        // These two count attendance. getCount() reports their progress, but this check does not
        // unlock them.
        if (!weapon.isState(WeaponDefine::STATE_LOCK) || id == WeaponDefine::KSG_15 || id == WeaponDefine::FAMAS_F1)
            continue;
        const int64_t goal = getTotalCount(id);
        const int64_t progress = getCount(id);
        // An account level of 7 meets the Glock 18's goal of 7. Unlocking changes no level, so it
        // cannot affect the counts of weapons later in this loop.
        if (goal > 0 && progress > 0 && progress >= goal) {
            weapon.setState(WeaponDefine::STATE_UNLOCK);
            weapon.setShowState(1);
            changed = true;
        }
    }
    return changed;
}

} // namespace vorthane
