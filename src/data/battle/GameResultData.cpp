/*
 * Puts the battle result back to its starting values, so that nothing of the previous battle
 * remains in it.
 */
#include "data/battle/GameResultData.h"

namespace vorthane {

void GameResultData::Init() {
    mInit = true;
    mResultCode = EXIT;
    mKill = mCombo = mHeadShot = mBossKill = mWave = mCoin = 0;
    mDamage = mAttack = mScore = mExp = 0;
    mRank = RANK_D;
    mWeaponDataList.clear();
    mBossLevel = 0;
    mBossHp = mBossMaxHp = 0;
    mAdReward = false;
}

} // namespace vorthane
