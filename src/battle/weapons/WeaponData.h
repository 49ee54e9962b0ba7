/*
 * Declares the battle state of one gun, with its fields open to the code that uses it. Set starts
 * the gun afresh; the SetCooldownFrame and SetReloadFrame forms then start the countdowns, and
 * CooldownFrameCount and ReloadFrameCount step them down by one per call and return what is left.
 */
#pragma once

#include "battle/weapons/WeaponTables.h"

namespace vorthane {

struct WeaponStats;

/// One carried gun during a battle: its stats at its level, magazine and reserve, cooldown, reload countdown and the
/// bullets it used, from which its wear follows.
class WeaponData {
public:
    WeaponData() = default;
    WeaponData(const WeaponStats& stats, int id, int level, float durability) { Set(stats, id, level, durability); }
    WeaponData(int id, int bullets, float power, int magazine, float cooldown, float reload, float critical,
               float pierce, float accuracy, float multishot, float durability) {
        Set(id, bullets, power, magazine, cooldown, reload, critical, pierce, accuracy, multishot, durability);
    }

    void Set(const WeaponStats& stats, int id, int level, float durability);
    void Set(int id, int bullets, float power, int magazine, float cooldown, float reload, float critical, float pierce,
             float accuracy, float multishot, float durability);
    // Goes through the full Set, so the gun is also loaded anew, its countdowns are cleared and
    // its used bullets go back to 0.
    void SetLevel(const WeaponStats& stats, int level) { Set(stats, mWeaponIdx, level, mDurability); }

    int Reload();
    int Reload(int count);
    void SetCooldownFrame() { mCooldownFrame = mStat_Cooldown; }
    // A cooldown of 20 frames at 50 percent gives 10.
    void SetCooldownFrame(float percent) { mCooldownFrame = mStat_Cooldown * percent / 100; }
    float CooldownFrameCount();
    float ReloadFrameCount();
    void SetReloadFrame(float frames) { mReloadCountdown = frames; }
    void SetReloadFrame() { mReloadCountdown = mStat_Reload; }
    void AddLeftBullet(int count);
    void AddMagazineBullet(int count);
    void BulletMinus();
    // An unlimited reserve is negative, so such a gun does not count as empty even when its
    // magazine is.
    bool IsBulletEmpty() const { return mBullet == 0 && mLeftBullet == 0; }
    float GetRelativePower() const { return WeaponDefine::GetRelativePower(mWeaponIdx); }
    static WEAPON_TYPE GetWeaponType(int id) { return WeaponDefine::GetWeaponType(id); }
    WEAPON_TYPE GetWeaponType() const { return WeaponDefine::GetWeaponType(mWeaponIdx); }
    /// The condition after this battle: firing the whole ammunition costs 0.2.
    float GetWeaponDurability() const;

    int mWeaponIdx = -1;
    int mBullet = 0;
    // Bullets outside the magazine; a negative number means unlimited.
    int mLeftBullet = 0;
    // Goes up with each BulletMinus, also when the reserve is unlimited.
    int mUsedBullet = 0;
    float mCooldownFrame = 0;
    float mReloadCountdown = 0;
    // The condition at loading, from 0 to 1 in GetWeaponDurability's result.
    float mDurability = 1;
    float mStat_Power = 0;
    float mStat_Cooldown = 0;
    int mStat_Magazine = 0;
    float mStat_Reload = 0;
    // The total at the start, with the first magazine included; the wear is measured against it.
    int mStat_Bullet = 0;
    float mStat_Critical = 0;
    float mStat_Pierce = 0;
    float mStat_Accuracy = 0;
    float mStat_Multishot = 0;
    int mLevel = 1;

private:
    // Reads the magazine and bullet stats, so Set has to store them first.
    void load(float durability);
};

} // namespace vorthane
