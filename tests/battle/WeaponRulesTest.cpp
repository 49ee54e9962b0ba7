/*
 * Pins the arithmetic of weapon and player stats with numbers small enough to check by hand.
 * WeaponStats turns a level into a value; WeaponData is built from such values and then keeps the
 * loaded rounds, the reserve and the wear, which firing and reloading change. The remaining cases
 * cover table lookups, whole-number stats and the steps of the health bar.
 */
#include <gtest/gtest.h>

#include "battle/StatRange.h"
#include "battle/hud/PlayerInfo.h"
#include "battle/weapons/WeaponData.h"
#include "battle/weapons/WeaponStats.h"

namespace vorthane {
namespace {

// The pairs span levels 1 to 9, so level 5 lies exactly half-way: attack is 10 + 40 * 4/8 = 30.
WeaponStats rifle() {
    WeaponStats stats;
    stats.mWeaponIdx = 1;
    stats.attack = {10, 50};
    stats.cooldown = {3, 6};
    stats.magazine = {10, 20};
    stats.reload = {40, 24};
    stats.bullet = {30, 90};
    stats.multishot = {1, 1};
    stats.mStat_MaxLevel = 9;
    return stats;
}

TEST(WeaponStats, LevelsLieOnTheLineAndBulletsCountTwoMagazines) {
    const WeaponStats stats = rifle();
    EXPECT_FLOAT_EQ(stats.GetStat_Attack(1), 10);
    EXPECT_FLOAT_EQ(stats.GetStat_Attack(9), 50);
    EXPECT_FLOAT_EQ(stats.GetStat_Attack(5), 30);
    EXPECT_FLOAT_EQ(stats.GetStat_Cooldown(1), 6) << "the cooldown is the maximum at every level";
    EXPECT_FLOAT_EQ(stats.GetStat_Bullet(5), 60 + 2 * 15);
    WeaponStats colt = rifle();
    // -1 means unlimited and must come through untouched; adding two magazines at level 4 would
    // give 26.5.
    colt.bullet = {-1, -1};
    EXPECT_FLOAT_EQ(colt.GetStat_Bullet(4), -1);
}

TEST(WeaponData, LoadingSplitsMagazineAndReserve) {
    const WeaponData rifle5(rifle(), 1, 5, 1);
    // Of the 90 bullets at level 5, 15 are loaded and 75 stay in reserve.
    EXPECT_EQ(rifle5.mBullet, 15);
    EXPECT_EQ(rifle5.mLeftBullet, 75);

    WeaponStats unlimited = rifle();
    unlimited.bullet = {-1, -1};
    WeaponData colt(unlimited, 0, 1, 1);
    EXPECT_EQ(colt.mBullet, 10);
    EXPECT_EQ(colt.mLeftBullet, -1);
    colt.mBullet = 0;
    EXPECT_EQ(colt.Reload(), 10);
    EXPECT_EQ(colt.mLeftBullet, -1);
    EXPECT_FALSE(colt.IsBulletEmpty());

    // Five bullets cannot fill a magazine of eight: all are loaded and the reserve stops at 0.
    const WeaponData few(7, 5, 10, 8, 4, 30, 0, 0, 0, 1, 1);
    EXPECT_EQ(few.mBullet, 5);
    EXPECT_EQ(few.mLeftBullet, 0);
}

TEST(WeaponData, ReloadMovesWhatIsMissingAndShellsOneAtATime) {
    WeaponData shotgun(16, 40, 10, 8, 9, 24, 0, 0, 0, 7, 1);
    EXPECT_EQ(shotgun.Reload(1), 0) << "a full magazine takes nothing";
    shotgun.mBullet = 3;
    EXPECT_EQ(shotgun.Reload(1), 1);
    EXPECT_EQ(shotgun.mBullet, 4);
    EXPECT_EQ(shotgun.Reload(0), 0);
    // With no limit given, the four missing shells go in; with the single one before, five have
    // left the reserve of 32.
    EXPECT_EQ(shotgun.Reload(), 4);
    EXPECT_EQ(shotgun.mLeftBullet, 40 - 8 - 5);
    shotgun.mLeftBullet = 2;
    shotgun.mBullet = 0;
    EXPECT_EQ(shotgun.Reload(), 2);
}

TEST(WeaponData, WearFollowsTheBulletsFired) {
    WeaponData half(1, 90, 10, 30, 5, 40, 0, 0, 0, 1, 0.5f);
    // The magazine holds 30 and Reload is not called, so BulletMinus itself goes on into the
    // reserve. These 45 of 90 rounds cost 0.1 of durability.
    for (int i = 0; i < 45; ++i)
        half.BulletMinus();
    EXPECT_NEAR(half.GetWeaponDurability(), 0.4f, 1e-5f);
    const WeaponData unused(1, 90, 10, 30, 5, 40, 0, 0, 0, 1, 0.5f);
    EXPECT_FLOAT_EQ(unused.GetWeaponDurability(), 0.5f);
    WeaponData all(1, 90, 10, 30, 5, 40, 0, 0, 0, 1, 0.1f);
    for (int i = 0; i < 200; ++i)
        all.BulletMinus();
    EXPECT_FLOAT_EQ(all.GetWeaponDurability(), 0) << "never below zero";
    EXPECT_EQ(all.mBullet, 0);
    EXPECT_EQ(all.mLeftBullet, 0);
}

TEST(WeaponTables, TypesAndRelativePowers) {
    EXPECT_EQ(WeaponData::GetWeaponType(20), WEAPON_TYPE_NONE);
    EXPECT_EQ(WeaponData::GetWeaponType(3), BAZOOKA);
    EXPECT_FLOAT_EQ(WeaponDefine::GetRelativePower(19), 1.0f);
    EXPECT_FLOAT_EQ(WeaponDefine::GetRelativePower(100), 1.0f);
    EXPECT_EQ(WeaponDefine::GetWeaponName(15), "Glock 18");
}

TEST(PlayerStats, WholeStatsTruncate) {
    const StatRange grenades{1, 3};
    EXPECT_EQ(grenades.atWhole(50, 99), 2);
    EXPECT_EQ(grenades.atWhole(1, 99), 1);
    EXPECT_EQ(grenades.atWhole(99, 99), 3);
}

TEST(PlayerInfo, TheHealthBarIsShownInFifteenths) {
    // Half a point is far less than a fifteenth but still lights one segment, while 95 is 14.25
    // fifteenths and drops to 14.
    EXPECT_FLOAT_EQ(PlayerInfo::barFill(0.5f, 100), 1.0f / 15);
    EXPECT_FLOAT_EQ(PlayerInfo::barFill(95, 100), 14.0f / 15);
    EXPECT_FLOAT_EQ(PlayerInfo::barFill(100, 100), 1);
    EXPECT_FLOAT_EQ(PlayerInfo::barFill(0, 100), 0);
}

} // namespace
} // namespace vorthane
