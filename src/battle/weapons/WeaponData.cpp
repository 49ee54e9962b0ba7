/*
 * Tracks a carried gun's ammunition, countdowns and wear. Both forms of Set store the stats and
 * then call load, which splits the total into magazine and reserve. From there Reload moves
 * bullets from reserve to magazine, BulletMinus spends them and counts the use, and
 * GetWeaponDurability works out the wear from that count. A negative reserve stands for unlimited
 * bullets throughout.
 */
#include "battle/weapons/WeaponData.h"

#include <algorithm>

#include "battle/weapons/WeaponStats.h"

namespace vorthane {

void WeaponData::Set(const WeaponStats& stats, int id, int level, float durability) {
    mWeaponIdx = id;
    mLevel = level;
    mStat_Power = stats.GetStat_Attack(level);
    mStat_Cooldown = stats.GetStat_Cooldown(level);
    mStat_Magazine = int(stats.GetStat_Magazine(level));
    mStat_Reload = stats.GetStat_Reload(level);
    mStat_Bullet = int(stats.GetStat_Bullet(level));
    mStat_Critical = stats.GetStat_Critical(level);
    mStat_Pierce = stats.GetStat_Pierce(level);
    mStat_Accuracy = stats.GetStat_Accuracy(level);
    mStat_Multishot = stats.GetStat_Multishot(level);
    load(durability);
}

// Takes finished numbers instead of ranges and leaves mLevel as it was.
void WeaponData::Set(int id, int bullets, float power, int magazine, float cooldown, float reload, float critical,
                     float pierce, float accuracy, float multishot, float durability) {
    mWeaponIdx = id;
    mStat_Bullet = bullets;
    mStat_Power = power;
    mStat_Magazine = magazine;
    mStat_Cooldown = cooldown;
    mStat_Reload = reload;
    mStat_Critical = critical;
    mStat_Pierce = pierce;
    mStat_Accuracy = accuracy;
    mStat_Multishot = multishot;
    load(durability);
}

// With 90 bullets and a magazine of 30 the gun starts with 30 loaded and 60 in reserve; with 20
// bullets, 20 and 0. An unlimited gun gets a full magazine and keeps its negative reserve. Without
// a magazine all bullets stay in reserve, where BulletMinus takes them.
void WeaponData::load(float durability) {
    mBullet = 0;
    mLeftBullet = mStat_Bullet;
    mCooldownFrame = 0;
    mReloadCountdown = 0;
    mUsedBullet = 0;
    mDurability = durability;
    if (mStat_Magazine > 0) {
        if (mLeftBullet < 0)
            mBullet = mStat_Magazine;
        else {
            mBullet = std::min(mStat_Magazine, mLeftBullet);
            mLeftBullet -= mBullet;
        }
    }
}

int WeaponData::Reload() {
    return Reload(mStat_Magazine);
}

// Returns how many bullets moved. A magazine of 30 that holds 12, with 10 in reserve, has room for
// 18 but gets 10.
int WeaponData::Reload(int count) {
    if (mStat_Magazine <= 0 || count <= 0)
        return 0;
    int moved = std::min(mStat_Magazine - mBullet, count);
    if (mLeftBullet >= 0)
        moved = std::min(moved, mLeftBullet);
    // AddMagazineBullet can fill past the magazine's size, which makes the free room negative;
    // without this test a reload would then take bullets out.
    if (moved <= 0)
        return 0;
    mBullet += moved;
    if (mLeftBullet >= 0)
        mLeftBullet -= moved;
    return moved;
}

float WeaponData::CooldownFrameCount() {
    // One call takes off one frame. The lower bound makes a fractional cooldown end at exactly 0:
    // 1.5, 0.5, 0.
    if (mCooldownFrame > 0)
        mCooldownFrame = std::max(0.0f, mCooldownFrame - 1);
    return mCooldownFrame;
}

float WeaponData::ReloadFrameCount() {
    if (mReloadCountdown > 0)
        mReloadCountdown = std::max(0.0f, mReloadCountdown - 1);
    return mReloadCountdown;
}

// An unlimited reserve is left alone, since adding to −1 would make it a finite number.
void WeaponData::AddLeftBullet(int count) {
    if (mLeftBullet >= 0)
        mLeftBullet = std::max(0, mLeftBullet + count);
}

void WeaponData::AddMagazineBullet(int count) {
    mBullet = std::max(0, mBullet + count);
}

void WeaponData::BulletMinus() {
    if (mBullet > 0)
        --mBullet;
    else if (mLeftBullet > 0)
        --mLeftBullet;
    ++mUsedBullet;
}

// With a condition of 0.9 and 50 of 100 bullets used, the result is 0.9 − 0.2 × 0.5 = 0.8. Using
// more than the total costs no more than 0.2, and unlimited guns do not wear. mDurability itself
// stays unchanged.
float WeaponData::GetWeaponDurability() const {
    if (mUsedBullet == 0 || mStat_Bullet <= 0)
        return mDurability;
    const float left = float(std::max(0, mStat_Bullet - mUsedBullet)) / float(mStat_Bullet);
    return std::clamp(mDurability - 0.2f * (1 - left), 0.0f, 1.0f);
}

} // namespace vorthane
