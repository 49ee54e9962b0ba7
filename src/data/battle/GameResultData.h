#pragma once

#include <vector>

namespace vorthane {

/// What the battle hands back of one carried weapon: its id and its condition after the wear of the battle.
struct ResultWeapon {
    int mWeaponIdx = -1;
    float mDurability = 1;
};

/// The outcome of a battle, written while it runs and read by the lobby when it starts again.
struct GameResultData {
    enum RESULTCODE { EXIT = 0, GAMECLEAR = 1, GAMEOVER = 2 };
    /// Ranks are ordered S, A, B, C, D by a comparison rule, not by value; 0 means never ranked.
    enum RANK { RANK_A = 1, RANK_B = 2, RANK_C = 3, RANK_D = 4, RANK_S = 5 };

    static void Init();

    static inline bool mInit = false;
    static inline RESULTCODE mResultCode = EXIT;
    static inline int mKill = 0;
    static inline int mCombo = 0;
    static inline int mHeadShot = 0;
    static inline float mDamage = 0;
    static inline float mAttack = 0;
    static inline int mBossKill = 0;
    static inline float mScore = 0;
    static inline int mWave = 0;
    static inline float mExp = 0;
    static inline int mCoin = 0;
    static inline RANK mRank = RANK_D;
    static inline int mBossLevel = 0;
    static inline float mBossHp = 0;
    static inline float mBossMaxHp = 0;
    static inline bool mAdReward = false;
    static inline std::vector<ResultWeapon> mWeaponDataList;
};

} // namespace vorthane
