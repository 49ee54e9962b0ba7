#pragma once

#include <optional>
#include <string>

namespace vorthane {

/// The card rules: classes and levels, effects by id, attendance rewards and card-box slot levels.
struct CardDefine {
    enum CLASS { CLASS_D = 0, CLASS_C = 1, CLASS_B = 2, CLASS_A = 3, CLASS_S = 4 };
    enum CARD_ID {
        NONE = -1,
        ATTENDANCE_COIN = 1,
        POINT = 2,
        BULLETTIME = 3,
        COIN = 4,
        ATTENDANCE_DIAMOND = 5,
        BULLET_COUNT = 6,
        ATTENDACE_ITEM_GRENADE = 7,
        ATTENDACE_ITEM_BULLETTIME = 8,
        ATTENDACE_ITEM_CRITICAL = 9,
        ATTENDACE_ITEM_EXP = 10,
        ATTENDACE_ITEM_SHIELD = 11,
        EXP = 12,
        HANDGUN_RELOAD = 13,
        HANDGUN_POWER = 14,
        HANDGUN_CRITICAL = 15,
        MACHINEGUN_RELOAD = 16,
        MACHINEGUN_POWER = 17,
        MACHINEGUN_CRITICAL = 18,
        SHOTGUN_RELOAD = 19,
        SHOTGUN_POWER = 20,
        SHOTGUN_CRITICAL = 21,
        BAZOOKA_RELOAD = 22,
        BAZOOKA_POWER = 23,
        BAZOOKA_CRITICAL = 24,
        MINIGUN_RELOAD = 25,
        MINIGUN_POWER = 26,
        MINIGUN_CRITICAL = 27,
        SUBMACHINEGUN_RELOAD = 28,
        SUBMACHINEGUN_POWER = 29,
        SUBMACHINEGUN_CRITICAL = 30,
        ATTACK = 31,
        STAMINA = 32,
        POISON_TIME = 33,
        HEADSHOT_POINT = 34,
        HEADSHOT_ATTACK = 35,
        PENETRATION = 36,
        BOOM_DAMAGE = 37,
        DEFENSE = 38,
        TANKZOMBIE_DAMAGE = 39,
        BOSS_DAMAGE = 40,
        BULLET_DROP = 41,
        RELOAD = 42,
        FEMALEZOMBIE_POINT = 43,
        MALEZOMBIE_POINT = 44,
        TANKZOMBIE_POINT = 45,
        ANIMALZOMBIE_POINT = 46,
        MALEZOMBIE_DAMAGEUP = 47,
        FEMALEZOMBIE_DAMAGEUP = 48,
        ANIMALZOMBIE_DAMAGEUP = 49,
        LAST = 50,
    };
    static constexpr int MIN_ID = 1, MAX_ID = 49;
    static constexpr int STATE_INIT = 0, STATE_ATTENDANCE_READY = 1;
    static constexpr int MAX_TOTAL_LEVEL = 90;
    static constexpr int MIN_CARDDECK_SLOT = 24, MAX_CARDDECK_SLOT = 52, MIN_CARDBOX_SLOT = 1, MAX_CARDBOX_SLOT = 5,
                         MAX_SLOT_COUNT = 5, MIN_DECK_COUNT = 24;

    static std::optional<std::string> getClassLevelString(int classLevel);
    static int getRewardType(int id);
    /// The total level 1..90 of a class and a level within it.
    static int getNowLevel(int classLevel, int level);
    static int getMaxLevel(int classLevel);
    static int getClassIndex(int classLevel) { return classLevel >= 1 && classLevel <= 4 ? classLevel : 0; }
    static int getClassLevelByTotalLevel(int total);
    static int getLevelByTotalLevel(int total);
    static int getRewardCount(int id, int classLevel, int level);
    /// The effect in percent of a card of that class and level.
    static float getProbability(int id, int classLevel, int level);
    static bool isAttendanceCard(int id);
    static bool isPossessionEffect(int id);
    /// The account level that opens a card-box slot 1..4; 0 for slot 0 and others.
    static int getCardSocketOpen(int slot);
    static std::optional<std::string> getCardName(int id);
    static bool isDeleted(int id);
    /// The start-data entry that the card's effect is written to, −1 when none.
    static int getStartDataEntry(int id);
};

} // namespace vorthane
