/*
 * Answers questions about cards from fixed tables: which effect an id has, how strong it is, and
 * what an attendance card pays. A class and a level are first merged into one total level by
 * getNowLevel, and effects and reward counts then grow in a straight line over that total. The
 * functions keep no state, and an unknown id or class gets a neutral answer such as 0, 1, -1 or no
 * string.
 */
#include "data/records/CardDefine.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "data/battle/GameStartData.h"

namespace vorthane {
namespace {

// The effect runs from begin percent at total level 1 to end percent at total level 90. A card
// with possession set works by being owned, without a box slot. An entry of -1 means that the
// effect has no start-data entry of its own.
struct CardRule {
    float begin;
    float end;
    bool possession;
    bool deleted;
    const char* label;
    int entry;
};

using Entry = GameStartDataCard;

// By card id 1..49.
constexpr std::array<CardRule, 50> RULES = {{
    {0, 0, false, false, nullptr, -1},
    {100, 100, true, false, "COIN", -1},
    {5, 200, true, false, "POINT", Entry::POINT},
    {15, 200, false, false, "BULLET TIME", Entry::BULLETTIME},
    {10, 400, true, false, "BONUS COIN", Entry::COIN},
    {100, 100, true, false, "DIAMOND", -1},
    {10, 30, true, false, "BULLET COUNT", -1},
    {100, 100, true, false, "GRENADE ITEM", -1},
    {100, 100, true, false, "BULLET ITEM", -1},
    {100, 100, true, false, "CRITICAL ITEM ", -1},
    {100, 100, true, false, "EXP ITEM", -1},
    {100, 100, true, false, "SHIELD ITEM", -1},
    {5, 200, true, false, "EXP", Entry::EXP},
    {15, 80, false, false, "RELOAD", Entry::HANDGUN_RELOAD},
    {10, 300, false, false, "POWER", Entry::HANDGUN_POWER},
    {5, 60, false, false, "CRITICAL", Entry::HANDGUN_CRITICAL},
    {15, 80, false, false, "RELOAD", Entry::MACHINEGUN_RELOAD},
    {10, 300, false, false, "POWER", Entry::MACHINEGUN_POWER},
    {5, 60, false, false, "CRITICAL", Entry::MACHINEGUN_CRITICAL},
    {15, 80, false, false, "RELOAD", Entry::SHOTGUN_RELOAD},
    {10, 300, false, false, "POWER", Entry::SHOTGUN_POWER},
    {5, 60, false, false, "CRITICAL", Entry::SHOTGUN_CRITICAL},
    {15, 80, false, false, "RELOAD", Entry::BAZOOKA_RELOAD},
    {10, 300, false, false, "POWER", Entry::BAZOOKA_POWER},
    {5, 60, false, false, "CRITICAL", Entry::BAZOOKA_CRITICAL},
    {15, 80, false, false, "RELOAD", Entry::MINIGUN_RELOAD},
    {10, 300, false, false, "POWER", Entry::MINIGUN_POWER},
    {5, 60, false, false, "CRITICAL", Entry::MINIGUN_CRITICAL},
    {15, 80, false, false, "RELOAD", Entry::SUBMACHINEGUN_RELOAD},
    {10, 300, false, false, "POWER", Entry::SUBMACHINEGUN_POWER},
    {5, 60, false, false, "CRITICAL", Entry::SUBMACHINEGUN_CRITICAL},
    {5, 150, false, false, "ATTACK", -1},
    {20, 200, false, false, "STAMINA", -1},
    {30, 90, false, false, "POISON TIME", -1},
    {15, 120, false, false, "POINT", Entry::HEADSHOT_POINT},
    {7, 200, false, false, "ATTACK", Entry::HEADSHOT_ATTACK},
    {10, 70, false, false, "PENETRATION", -1},
    {50, 500, false, false, "GRENADE", Entry::BOOM_DAMAGE},
    {10, 50, false, false, "DEFENSE", -1},
    {5, 150, true, true, "ZOMBIE DAMAGE", Entry::TANKZOMBIE_DAMAGE},
    {10, 300, false, false, "BOSS DAMAGE", Entry::BOSS_DAMAGE},
    {10, 40, false, false, "BULLET DROP", Entry::BULLET_DROP},
    {10, 50, false, false, "RELOAD", -1},
    {8, 250, true, true, "ZOMBIE POINT", Entry::FEMAIL_POINT},
    {8, 250, true, true, "ZOMBIE POINT", Entry::MAIL_POINT},
    {8, 250, true, true, "ZOMBIE POINT", Entry::TANK_POINT},
    {8, 250, true, true, "ZOMBIE POINT", Entry::ANIMAL_POINT},
    {5, 100, true, true, "ZOMBIE DAMAGE", Entry::MAIL_DAMAGE},
    {5, 100, true, true, "ZOMBIE DAMAGE", Entry::FEMAIL_DAMAGE},
    {5, 100, true, true, "ZOMBIE DAMAGE", Entry::ANIMAL_DAMAGE},
}};

// Number of levels below each class, the running sum of CLASS_LEVELS: class B starts after 5 + 10
// = 15. The arrays must change together, and 50 + 40 has to stay equal to MAX_TOTAL_LEVEL.
constexpr std::array<int, 5> CLASS_OFFSET = {0, 5, 15, 30, 50};
constexpr std::array<int, 5> CLASS_LEVELS = {5, 10, 15, 20, 40};

const CardRule* rule(int id) {
    return id >= 1 && id <= CardDefine::MAX_ID ? &RULES[static_cast<size_t>(id)] : nullptr;
}

// Attendance rewards: type and count at total level 1 and 90.
struct AttendanceReward {
    int id;
    int type;
    float begin;
    float end;
};
constexpr std::array<AttendanceReward, 7> ATTENDANCE = {{{1, 3, 1000, 20000},
                                                         {5, 2, 9, 90},
                                                         {7, 11, 1, 10},
                                                         {8, 13, 1, 10},
                                                         {9, 12, 1, 10},
                                                         {10, 14, 1, 10},
                                                         {11, 15, 1, 10}}};

const AttendanceReward* attendance(int id) {
    for (const AttendanceReward& reward : ATTENDANCE)
        if (reward.id == id)
            return &reward;
    return nullptr;
}

} // namespace

std::optional<std::string> CardDefine::getClassLevelString(int classLevel) {
    constexpr const char* LETTERS[] = {"D", "C", "B", "A", "S"};
    if (classLevel < CLASS_D || classLevel > CLASS_S)
        return std::nullopt;
    return LETTERS[classLevel];
}

int CardDefine::getRewardType(int id) {
    const AttendanceReward* reward = attendance(id);
    return reward ? reward->type : 0;
}

// B level 3 is 15 + 3 = 18. The level is not checked against the class's maximum; the sum is made
// in 64 bits, so an extreme level is held at the int32 range instead of overflowing.
int CardDefine::getNowLevel(int classLevel, int level) {
    if (classLevel < CLASS_D || classLevel > CLASS_S)
        return 0;
    return static_cast<int>(
        std::clamp<int64_t>(int64_t{CLASS_OFFSET[static_cast<size_t>(classLevel)]} + level, INT32_MIN, INT32_MAX));
}

int CardDefine::getMaxLevel(int classLevel) {
    return classLevel >= CLASS_D && classLevel <= CLASS_S ? CLASS_LEVELS[static_cast<size_t>(classLevel)] : 0;
}

// Each bound is the last total level of a class, which makes this the inverse of getNowLevel: 15
// is C level 10 and 16 is B level 1. Totals below 1 count as class D, those above 90 as class S.
int CardDefine::getClassLevelByTotalLevel(int total) {
    if (total < 6)
        return CLASS_D;
    if (total <= 15)
        return CLASS_C;
    if (total <= 30)
        return CLASS_B;
    if (total <= 50)
        return CLASS_A;
    return CLASS_S;
}

// Totals from 90 up are held at level 40. Below that the levels under the class are taken off: 37
// is class A, so the level is 37 - 30 = 7.
int CardDefine::getLevelByTotalLevel(int total) {
    if (total >= MAX_TOTAL_LEVEL)
        return CLASS_LEVELS[CLASS_S];
    return total - CLASS_OFFSET[static_cast<size_t>(getClassLevelByTotalLevel(total))];
}

int CardDefine::getRewardCount(int id, int classLevel, int level) {
    const AttendanceReward* reward = attendance(id);
    if (!reward)
        return 1;
    const float total = static_cast<float>(getNowLevel(classLevel, level));
    // There are 89 steps between total levels 1 and 90. A coin card at A level 1 has total level
    // 31, so 1000 + 19000 * 30 / 89 = 7404.49, and the cast cuts it to 7404.
    return static_cast<int>(reward->begin + (reward->end - reward->begin) * (total - 1) / 89.0f);
}

float CardDefine::getProbability(int id, int classLevel, int level) {
    // Attendance cards are settled before the table is read, so their chance is 100 at any class
    // and level.
    if (isAttendanceCard(id))
        return 100;
    const CardRule* found = rule(id);
    if (!found)
        return 0;
    const float total = static_cast<float>(getNowLevel(classLevel, level));
    // Id 14 at B level 1 has total level 16: 10 + 290 * 15 / 89, about 58.9 percent.
    return found->begin + (found->end - found->begin) * (total - 1) / 89.0f;
}

bool CardDefine::isAttendanceCard(int id) {
    return attendance(id) != nullptr;
}

bool CardDefine::isPossessionEffect(int id) {
    const CardRule* found = rule(id);
    return found && found->possession;
}

int CardDefine::getCardSocketOpen(int slot) {
    constexpr int LEVELS[] = {0, 10, 20, 40, 60};
    return slot >= 1 && slot <= 4 ? LEVELS[slot] : 0;
}

// Labels are not unique: "RELOAD" stands for seven ids, so a name cannot lead back to a card.
std::optional<std::string> CardDefine::getCardName(int id) {
    const CardRule* found = rule(id);
    if (!found || !found->label)
        return std::nullopt;
    return found->label;
}

bool CardDefine::isDeleted(int id) {
    const CardRule* found = rule(id);
    return found && found->deleted;
}

// An unknown id and a card without an entry, such as ATTACK, both give -1, so callers test for 0
// or more before using the result.
int CardDefine::getStartDataEntry(int id) {
    const CardRule* found = rule(id);
    return found ? found->entry : -1;
}

} // namespace vorthane
