#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vorthane {

/// The fixed rules of the player's weapons: ids, names and types, the roster order, class letters and stats by
/// level; the prices and times of repairs and level-ups follow from the weapon's unlock price.
struct WeaponDefine {
    enum WEAPON {
        COLT1911 = 0,
        M16,
        SAWED_OFF_SHOTGUN,
        RPG_7,
        M134,
        AK47,
        M4_SUPER_90,
        P90,
        REVOLVER,
        UZI,
        K_9,
        IZH_43,
        FAMAS_F1,
        MP_5,
        G36K,
        GLOCK18,
        SPAS_12,
        SCAR_L,
        UMP45,
        KSG_15,
        LAST,
        GRENADE = 100,
        BARREL = 101,
        BOOMER = 102,
    };
    enum WEAPON_TYPE { NONE = -1, PISTOL = 0, SUBMACHINE_GUN, ASSAULT_RIFLE, SHOTGUN, BAZOOKA, MINIGUN, TYPE_LAST };
    static constexpr int WEAPON_COUNT = LAST;

    static constexpr int MIN_LEVEL = 1, MAX_LEVEL = 9, LEVEL_MAX = 9, MAX_GUAGE = 50;
    static constexpr int LEVEL_1 = 1, LEVEL_2 = 2, LEVEL_3 = 3, LEVEL_4 = 4, LEVEL_5 = 5, LEVEL_6 = 6, LEVEL_7 = 7,
                         LEVEL_8 = 8, LEVEL_9 = 9;
    static constexpr int STATE_LOCK = 1, STATE_UNLOCK = 2, STATE_HAVE = 3;
    static constexpr int INIT = 0, CHECK = 1, READY = 1, SHOW = 2;
    static constexpr int CLASS_D = 100, CLASS_C = 101, CLASS_B = 102, CLASS_A = 103, CLASS_S = 104, CLASS_MAX = 104;
    static constexpr int ATTR_DAMAGE = 1, ATTR_MAGAZINE = 2, ATTR_FIRERATE = 3, ATTR_RELOAD = 4;

    static std::optional<std::string> GetWeaponName(int id);
    static WEAPON_TYPE GetWeaponType(int id);
    static std::optional<std::string> GetWeaponTypeName(int type);
    /// Sizes and counts the sparks of a hit.
    static float GetRelativePower(int id);

    /// The roster order: the weapon at a default index, and back; −1 outside.
    static int getWeaponIDByDefaultIndex(int index);
    static int getWeaponIndexByID(int id);

    // Stats at a level, from the weapon's template; fixed fallbacks when it has none.
    static int getDamage(int id, int level);
    static int getMagazine(int id, int level);
    static int getFireRate(int id, int level);
    static int getReload(int id, int level);
    static int getBulletCount(int id, int level);
    static float getCritical(int id, int level);
    static float getPierce(int id, int level);
    static float getAccuracyRate(int id, int level);
    static float getMultishot(int id, int level);

    static std::optional<std::string> getClassLevelString(int classLevel);

    /// The condition a weapon is missing, 0..1.
    static float getRepairRate(int id);
    static constexpr int getRepairPriceType(int /*id*/) { return 3; }
    static int getRepairPrice(int id, float rate, int level);
    static int64_t getRepairEndTime(int id, float rate, int level);
    static int64_t getLevelUpTime(int id, int level);
    static int64_t getLevelUpEndTime(int id, int level);
    static constexpr int getRepairFinishPriceType() { return 2; }
    static constexpr int getLevelUpFinishPriceType() { return 2; }
    /// Whole minutes left, plus one, in diamonds.
    static int getRepairFinishPrice(int64_t endTime);
    static int getLevelUpFinishPrice(int64_t endTime) { return getRepairFinishPrice(endTime); }
};

} // namespace vorthane
