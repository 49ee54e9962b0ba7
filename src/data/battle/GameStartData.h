/*
 * Carries the lobby's choices into the battle through static fields, which outlive the change of
 * scene. The lobby calls Init, writes the game type, stage and mode, and replaces the player,
 * weapon list and card sums; the battle then reads them. Player and weapon are plain values that
 * set overwrites as a whole, while the card object sums percentages by effect id.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/defines/GameDefine.h"

namespace vorthane {

/// The player's battle stats, taken from the account level, items and cards.
struct GameStartDataPlayer {
    // Leaves PlayerID at −1, so an unset player can be told from the real character 0.
    GameStartDataPlayer() = default;
    GameStartDataPlayer(std::optional<std::string> name, int playerId, float attack, float defense, float stamina,
                        float recovery, float resistance, float critical, float pierce, float expUp, float pointUp,
                        int shieldCount, int bulletCount, int bombCount) {
        set(std::move(name), playerId, attack, defense, stamina, recovery, resistance, critical, pierce, expUp, pointUp,
            shieldCount, bulletCount, bombCount);
    }
    void set(std::optional<std::string> name, int playerId, float attack, float defense, float stamina, float recovery,
             float resistance, float critical, float pierce, float expUp, float pointUp, int shieldCount,
             int bulletCount, int bombCount);

    std::optional<std::string> strName;
    int PlayerID = -1;
    float Attack = 0, Defense = 0, Stamina = 0, Recovery = 0, Resistance = 0, Critical = 0, Pierce = 0, ExpUp = 0,
          PointUp = 0;
    int ShieldCount = 0, BulletCount = 0, BombCount = 0;
};

/// One carried weapon with its stats at its level.
struct GameStartDataWeapon {
    GameStartDataWeapon() = default;
    GameStartDataWeapon(int id, float attack, float shootSpeed, float magazine, float reload, float bulletCount,
                        float critical, float pierce, float accuracy, float multishot, float durability) {
        set(id, attack, shootSpeed, magazine, reload, bulletCount, critical, pierce, accuracy, multishot, durability);
    }
    void set(int id, float attack, float shootSpeed, float magazine, float reload, float bulletCount, float critical,
             float pierce, float accuracy, float multishot, float durability);
    // An ordinary method and not a constructor: it overwrites an existing weapon and does the same
    // as set.
    void Weapon(int id, float attack, float shootSpeed, float magazine, float reload, float bulletCount, float critical,
                float pierce, float accuracy, float multishot, float durability) {
        set(id, attack, shootSpeed, magazine, reload, bulletCount, critical, pierce, accuracy, multishot, durability);
    }
    // Assigns a fresh weapon over this one, so the id and every stat return to 0.
    void Weapon() { *this = GameStartDataWeapon(); }

    // The price tables also have a weapon with id 0, so a 0 here does not by itself mark an empty
    // entry.
    int ID = 0;
    float Attack = 0, ShootSpeed = 0, Magazine = 0, Reload = 0, BulletCount = 0, Critical = 0, Pierce = 0, Accuracy = 0,
          Multishot = 0, Durability = 0;
};

/// The summed percentage of each card effect over the cards in use.
class GameStartDataCard {
public:
    // The values are positions in mPercent, so renumbering one moves its sum. The unnamed numbers
    // 3, 23 to 25, 28 and 30 still have a slot and are accepted.
    enum CARD {
        MIN_CARD = 0,
        POINT = 0,
        BULLETTIME = 1,
        COIN = 2,
        EXP = 4,
        HANDGUN_RELOAD = 5,
        HANDGUN_POWER = 6,
        HANDGUN_CRITICAL = 7,
        MACHINEGUN_RELOAD = 8,
        MACHINEGUN_POWER = 9,
        MACHINEGUN_CRITICAL = 10,
        SHOTGUN_RELOAD = 11,
        SHOTGUN_POWER = 12,
        SHOTGUN_CRITICAL = 13,
        BAZOOKA_RELOAD = 14,
        BAZOOKA_POWER = 15,
        BAZOOKA_CRITICAL = 16,
        MINIGUN_RELOAD = 17,
        MINIGUN_POWER = 18,
        MINIGUN_CRITICAL = 19,
        SUBMACHINEGUN_RELOAD = 20,
        SUBMACHINEGUN_POWER = 21,
        SUBMACHINEGUN_CRITICAL = 22,
        HEADSHOT_POINT = 26,
        HEADSHOT_ATTACK = 27,
        BOOM_DAMAGE = 29,
        TANKZOMBIE_DAMAGE = 31,
        BOSS_DAMAGE = 32,
        BULLET_DROP = 33,
        FEMAIL_POINT = 34,
        MAIL_POINT = 35,
        TANK_POINT = 36,
        ANIMAL_POINT = 37,
        MAIL_DAMAGE = 38,
        FEMAIL_DAMAGE = 39,
        ANIMAL_DAMAGE = 40,
        MAX_CARD = 40,
    };
    // One more than the highest id because 0 is an id too: 40 + 1 = 41 slots.
    static constexpr int COUNT = MAX_CARD + 1;

    GameStartDataCard() { init(); }
    // Afterwards get answers 0 and set and add do nothing. init does not lift this; assigning a
    // new object does.
    void release() { mReleased = true; }
    void init() { mPercent.fill(0); }
    void set(int id, float percent) {
        if (valid(id))
            mPercent[static_cast<size_t>(id)] = percent;
    }
    float get(int id) const { return valid(id) ? mPercent[static_cast<size_t>(id)] : 0; }
    // Cards with the same effect add up: 10 and then 15 for EXP make get(4) return 25, where set
    // would leave 15.
    void add(int id, float percent) {
        if (valid(id))
            mPercent[static_cast<size_t>(id)] += percent;
    }

private:
    // The range check must come before the cast to size_t, which would turn a negative id into a
    // huge index.
    bool valid(int id) const { return !mReleased && id >= MIN_CARD && id <= MAX_CARD; }
    std::array<float, COUNT> mPercent{};
    bool mReleased = false;
};

/// The battle's parameters, written by the lobby just before the battle scene loads and read by the battle.
struct GameStartData {
    /// Resets the battle's own parameters; the PvP room, bot flag, player, weapons and cards stay until replaced.
    static void Init();

    static inline bool mInit = false;
    static inline bool mDebugMode = false;
    static inline std::optional<std::string> mMenuSceneName;
    static inline GameDefine::GAMETYPE mGameType = GameDefine::NONE;
    static inline int mAreaIndex = 0;
    static inline int mStageIndex = 0;
    static inline int mStageLosingStreak = 0;
    static inline int mStagePlayCount = 0;
    static inline bool mAutoPlay = false;
    static inline bool mTutorial = false;
    static inline int mBossLevel = 0;
    static inline float mBossHp = 0;
    static inline int mPvPRoomIdx = 0;
    static inline bool mPvPBot = false;
    static inline GameStartDataPlayer mPlayer;
    // Init does not empty this list, so replace it for each battle; appending would keep the
    // weapons of the one before.
    static inline std::vector<GameStartDataWeapon> mWeapon;
    static inline GameStartDataCard mCard;
};

} // namespace vorthane
