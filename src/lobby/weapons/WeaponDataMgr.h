#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "ui/seams/WeaponShowcase.h"

namespace vorthane {

class GuageMgr;
class Label;
class WeaponLevelMgr;

/// The stat panel beside a gun's preview: five gauges, the level bar or the unlock goal of a locked gun, and the
/// gun's name with its type and nickname.
class WeaponDataMgr : public Component, public WeaponStatPanel {
public:
    static constexpr int MAX_VALUE = 50;

    // A stat as a gauge value of 1 to 50.
    static int getAttackGraphValue(int damage);
    static int getMagazineGraphValue(int magazine);
    static int getFireRateGraphValue(int cooldown);
    static int getReloadGraphValue(int reload);
    static int getBulletCountGraphValue(int bullets);

    void updateWeaponData(int weaponId, int level, bool locked);

    void showWeapon(int weaponId, int level, bool unlocked) override { updateWeaponData(weaponId, level, !unlocked); }

    void onCreate() override;
    void describe(Fields& fields) override;

private:
    Handle<GuageMgr> mDamage, mMagazine, mFireRate, mReload, mBullet;
    Handle<WeaponLevelMgr> mLevel;
    Handle<Object> mUnlock;
    Handle<Label> NameLabel, NickNameLabel, UnlockConditionLabel;
};

} // namespace vorthane
