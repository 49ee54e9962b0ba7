/*
 * Answers questions about a weapon from fixed tables, per-level templates and unlock prices.
 * Names, types and power come from a table indexed by weapon id, while the roster maps positions
 * to ids and back. Stats are fetched through the stats seam on each call, so they depend on what
 * is connected there. Repair and level-up figures start from the unlock price, are worked out in
 * float and narrowed by whole(); the end times add a duration in milliseconds to the current time.
 */
#include "data/records/WeaponDefine.h"

#include <algorithm>
#include <array>
#include <limits>

#include "data/GlobalData.h"
#include "data/prices/ChargeData.h"
#include "data/records/TutorialHandler.h"
#include "data/records/WeaponSaveData.h"
#include "data/seams/DataSeams.h"
#include "foundation/Times.h"

namespace vorthane {
namespace {

struct WeaponInfo {
    const char* name;
    WeaponDefine::WEAPON_TYPE type;
    float relativePower;
};

using D = WeaponDefine;
// The position in this table is the weapon id, so the rows must stay in the order of the WEAPON
// enum.
constexpr std::array<WeaponInfo, D::WEAPON_COUNT> WEAPONS = {{
    {"Colt M1911", D::PISTOL, 0.9f},      {"M16", D::ASSAULT_RIFLE, 1.3f},  {"Sawed-off shotgun", D::SHOTGUN, 1.5f},
    {"RPG-7", D::BAZOOKA, 4.5f},          {"M134", D::MINIGUN, 2.0f},       {"AK47", D::ASSAULT_RIFLE, 1.3f},
    {"M4 Super 90", D::SHOTGUN, 1.0f},    {"P90", D::SUBMACHINE_GUN, 1.1f}, {"Revolver", D::PISTOL, 1.5f},
    {"UZI", D::SUBMACHINE_GUN, 1.1f},     {"K-9", D::SUBMACHINE_GUN, 1.1f}, {"IZH-43", D::SHOTGUN, 1.0f},
    {"Famas F1", D::ASSAULT_RIFLE, 1.3f}, {"MP5", D::SUBMACHINE_GUN, 1.1f}, {"G36K", D::ASSAULT_RIFLE, 1.3f},
    {"Glock 18", D::PISTOL, 0.9f},        {"SPAS-12", D::SHOTGUN, 1.0f},    {"SCAR-L", D::ASSAULT_RIFLE, 1.3f},
    {"UMP45", D::SUBMACHINE_GUN, 1.1f},   {"KSG15", D::SHOTGUN, 1.0f},
}};

// Maps a roster position to a weapon id: ROSTER[2] is 11, the IZH-43. Each id from 0 to 19 appears
// once, which makes getWeaponIndexByID() an exact inverse.
constexpr std::array<int, D::WEAPON_COUNT> ROSTER = {10, 0,  11, 15, 9, 12, 13, 19, 17, 8,
                                                     18, 16, 1,  7,  2, 6,  5,  14, 3,  4};

const WeaponInfo* info(int id) {
    return id >= 0 && id < D::WEAPON_COUNT ? &WEAPONS[static_cast<size_t>(id)] : nullptr;
}

std::optional<WeaponLevelStats> stats(int id, int level) {
    return dataSeams().stats->weapon(id, level);
}

// Truncates toward zero, so a stat of 12.7 reads as 12. Without a template the result is 1, not 0.
int wholeStat(int id, int level, float WeaponLevelStats::*stat) {
    const auto found = stats(id, level);
    return found ? static_cast<int>((*found).*stat) : 1;
}

// Drops the fraction too, although it returns a float: a multishot of 1.5 reads as 1.0. Passing a
// fallback is what selects this overload.
float wholeStat(int id, int level, float WeaponLevelStats::*stat, float fallback) {
    const auto found = stats(id, level);
    return found ? static_cast<float>(static_cast<int>((*found).*stat)) : fallback;
}

// Whole part of a product of game rules, kept within the type for levels and prices out of a damaged record.
template <class T>
T whole(float value) {
    constexpr float low = static_cast<float>(std::numeric_limits<T>::min());
    // The largest int becomes 2147483648 as a float, which no int can hold, and casting that back
    // is undefined; one percent less stays in range.
    constexpr float high = static_cast<float>(std::numeric_limits<T>::max()) * 0.99f;
    // NaN is the one value that differs from itself. It is caught first because clamp would pass
    // it on to the cast.
    return value != value ? T{0} : static_cast<T>(std::clamp(value, low, high));
}

// The price list is addressed by roster position, so the id is converted first.
float unlockPrice(int id) {
    return static_cast<float>(ChargeData::getWeaponUnlock().getPrice(WeaponDefine::getWeaponIndexByID(id)));
}

} // namespace

std::optional<std::string> WeaponDefine::GetWeaponName(int id) {
    const WeaponInfo* found = info(id);
    return found ? std::optional<std::string>(found->name) : std::nullopt;
}

WeaponDefine::WEAPON_TYPE WeaponDefine::GetWeaponType(int id) {
    const WeaponInfo* found = info(id);
    return found ? found->type : NONE;
}

std::optional<std::string> WeaponDefine::GetWeaponTypeName(int type) {
    constexpr const char* NAMES[] = {"Pistol", "Sub-machine gun", "Assault rifle", "Shotgun", "Bazooka", "Minigun"};
    if (type < PISTOL || type >= TYPE_LAST)
        return std::nullopt;
    return NAMES[type];
}

float WeaponDefine::GetRelativePower(int id) {
    const WeaponInfo* found = info(id);
    return found ? found->relativePower : 1.0f;
}

int WeaponDefine::getWeaponIDByDefaultIndex(int index) {
    return index >= 0 && index < WEAPON_COUNT ? ROSTER[static_cast<size_t>(index)] : -1;
}

int WeaponDefine::getWeaponIndexByID(int id) {
    for (int index = 0; index < WEAPON_COUNT; ++index)
        if (ROSTER[static_cast<size_t>(index)] == id)
            return index;
    return -1;
}

int WeaponDefine::getDamage(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::attack);
}
int WeaponDefine::getMagazine(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::magazine);
}
int WeaponDefine::getFireRate(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::cooldown);
}
int WeaponDefine::getReload(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::reload);
}
int WeaponDefine::getBulletCount(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::bullet);
}
float WeaponDefine::getCritical(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::critical, 0);
}
float WeaponDefine::getPierce(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::pierce, 0);
}

float WeaponDefine::getAccuracyRate(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::accuracy, 100);
}

float WeaponDefine::getMultishot(int id, int level) {
    return wholeStat(id, level, &WeaponLevelStats::multishot, 1);
}

std::optional<std::string> WeaponDefine::getClassLevelString(int classLevel) {
    constexpr const char* LETTERS[] = {"D", "C", "B", "A", "S"};
    if (classLevel < CLASS_D || classLevel > CLASS_S)
        return std::nullopt;
    // Class levels start at 100, so CLASS_B (102) picks LETTERS[2].
    return LETTERS[classLevel - CLASS_D];
}

float WeaponDefine::getRepairRate(int id) {
    const WeaponDataUnit* weapon = GlobalData::getWeaponHandler().getWeaponDataByID(id);
    return weapon ? 1 - weapon->getDurability() : 0;
}

int WeaponDefine::getRepairPrice(int id, float rate, int level) {
    const float u = unlockPrice(id);
    // Each level above the first adds half of the base cost. With an unlock price of 1000, a rate
    // of 0.5 and level 3, that is 500 + 500 * 0.5 * 2 = 1000.
    return whole<int>(u * rate + u * rate * 0.5f * (static_cast<float>(level) - 1));
}

int64_t WeaponDefine::getRepairEndTime(int id, float rate, int level) {
    const float u = unlockPrice(id);
    // The same weapon takes 1000 * 0.5 * 3 * 0.1 = 150 seconds, or 150000 milliseconds.
    return Times::getNowTime() + whole<int64_t>(u * rate * static_cast<float>(level) * 0.1f * 1000.0f);
}

int64_t WeaponDefine::getLevelUpTime(int id, int level) {
    // Until the tutorial is finished each level-up takes a flat three minutes, whatever the weapon
    // or level.
    if (GlobalData::getTutorialHandler().getState() < TutorialHandler::FINISHED)
        return 180000;
    return whole<int64_t>(static_cast<float>(level) * unlockPrice(id) * 0.2f * 1000.0f);
}

int64_t WeaponDefine::getLevelUpEndTime(int id, int level) {
    return Times::getNowTime() + getLevelUpTime(id, level);
}

int WeaponDefine::getRepairFinishPrice(int64_t endTime) {
    int64_t left = 0;
    // The subtraction can only overflow when the two times have opposite signs, so the sign of
    // endTime tells which limit to use.
    if (__builtin_sub_overflow(endTime, Times::getNowTime(), &left))
        left = endTime < 0 ? INT64_MIN : INT64_MAX;
    // With 150000 milliseconds left this gives 2 + 1 = 3. Division truncates toward zero, so a
    // timer less than a minute past its end still gives 1.
    return static_cast<int>(std::clamp<int64_t>(left / Times::MINUTE_MILLISECOND + 1, INT32_MIN, INT32_MAX));
}

} // namespace vorthane
