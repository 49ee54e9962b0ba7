/*
 * Fills the battle's parameters: the two set methods overwrite all stats of a player or weapon in
 * one call, and Init clears the battle's own values.
 */
#include "data/battle/GameStartData.h"

namespace vorthane {

void GameStartDataPlayer::set(std::optional<std::string> name, int playerId, float attack, float defense, float stamina,
                              float recovery, float resistance, float critical, float pierce, float expUp,
                              float pointUp, int shieldCount, int bulletCount, int bombCount) {
    // The name arrives by value and is moved, so a temporary costs no second string copy.
    strName = std::move(name);
    PlayerID = playerId;
    Attack = attack;
    Defense = defense;
    Stamina = stamina;
    Recovery = recovery;
    Resistance = resistance;
    Critical = critical;
    Pierce = pierce;
    ExpUp = expUp;
    PointUp = pointUp;
    ShieldCount = shieldCount;
    BulletCount = bulletCount;
    BombCount = bombCount;
}

void GameStartDataWeapon::set(int id, float attack, float shootSpeed, float magazine, float reload, float bulletCount,
                              float critical, float pierce, float accuracy, float multishot, float durability) {
    ID = id;
    Attack = attack;
    ShootSpeed = shootSpeed;
    Magazine = magazine;
    Reload = reload;
    BulletCount = bulletCount;
    Critical = critical;
    Pierce = pierce;
    Accuracy = accuracy;
    Multishot = multishot;
    Durability = durability;
}

// Call this before writing the next battle's parameters; values written earlier to these fields
// are lost.
void GameStartData::Init() {
    mInit = true;
    mDebugMode = false;
    // Leaves no scene name at all, which a reader can tell from an empty name.
    mMenuSceneName.reset();
    mGameType = GameDefine::NONE;
    mAreaIndex = mStageIndex = mStageLosingStreak = mStagePlayCount = 0;
    mAutoPlay = mTutorial = false;
    mBossLevel = 0;
    mBossHp = 0;
}

} // namespace vorthane
