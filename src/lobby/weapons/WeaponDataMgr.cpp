/*
 * Fills the weapon page's data panel: five stat gauges, the name labels, and either the level bar
 * or the unlock condition. onCreate finds the parts by object name and builds their bars, which
 * has to happen before updateWeaponData can show values in them. Each stat goes through its own
 * rule, which turns it into a whole gauge value from 1 to 50.
 */
#include "lobby/weapons/WeaponDataMgr.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/weapons/Weapon.h"
#include "data/GlobalData.h"
#include "data/records/WeaponDefine.h"
#include "data/records/WeaponSaveData.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "lobby/weapons/GuageMgr.h"
#include "lobby/weapons/WeaponLevelMgr.h"
#include "ui/text/MenuString.h"

namespace vorthane {
namespace {

constexpr float DAMAGE_STEP = 2.8f, MAGAZINE_STEP = 1.2f, FIRE_RATE_BASE = 3.5f, RELOAD_BASE = 10, BULLET_STEP = 0.25f;
constexpr int UNLIMITED = -1;

// Limits first and truncates after, so 0.4 becomes 1, 12.9 becomes 12 and 80 becomes 50. The lower
// limit keeps a sliver of the bar visible.
int clampValue(float value) {
    return int(std::trunc(std::clamp(value, 1.0f, float(WeaponDataMgr::MAX_VALUE))));
}

int upTo50(float value) {
    const int v = std::min(int(std::trunc(value)), WeaponDataMgr::MAX_VALUE);
    // Zero and negative results become 1 as well, so the bar never looks empty.
    return v < 2 ? 1 : v;
}

template <class T>
Handle<T> partOf(Object& root, std::string_view name) {
    Object* found = root.findDescendant(name, true);
    T* part = found ? found->getComponent<T>() : nullptr;
    return part ? part->template handleAs<T>() : Handle<T>();
}

void setShown(Object* object, bool shown) {
    if (object && object->activeSelf() != shown)
        object->setActive(shown);
}

} // namespace

// Damage 100 gives 100 / 2.8 = 35.7, shown as 35; damage 200 gives 71.4 and is capped at 50.
int WeaponDataMgr::getAttackGraphValue(int damage) {
    return upTo50(float(damage) / DAMAGE_STEP);
}

int WeaponDataMgr::getMagazineGraphValue(int magazine) {
    return upTo50(float(magazine) / MAGAZINE_STEP);
}

// Shorter is better, so the value falls as the cooldown grows: 7 gives 3.5 / 7 * 50 = 25, and 3 or
// less fills the gauge. Zero is taken out first because it would divide by zero.
int WeaponDataMgr::getFireRateGraphValue(int cooldown) {
    // No time between shots is as fast as a gun gets.
    return cooldown == 0 ? MAX_VALUE : clampValue(FIRE_RATE_BASE / float(cooldown) * float(MAX_VALUE));
}

// Also inverse: a reload of 40 gives 10 / 40 * 50 = 12.5, shown as 12, and 10 or less fills the
// gauge.
int WeaponDataMgr::getReloadGraphValue(int reload) {
    return reload == 0 ? MAX_VALUE : clampValue(RELOAD_BASE / float(reload) * float(MAX_VALUE));
}

// -1 stands for unlimited bullets and must be caught before the sum, which would turn it into 1,
// the lowest value. Otherwise four bullets make one step: 100 gives 25.
int WeaponDataMgr::getBulletCountGraphValue(int bullets) {
    return bullets == UNLIMITED ? MAX_VALUE : clampValue(float(bullets) * BULLET_STEP);
}

void WeaponDataMgr::describe(Fields& fields) {
    fields.ref("NameLabel", NameLabel);
    fields.ref("NickNameLabel", NickNameLabel);
    fields.ref("UnlockConditionLabel", UnlockConditionLabel);
}

void WeaponDataMgr::onCreate() {
    mDamage = partOf<GuageMgr>(object(), "Damage");
    mMagazine = partOf<GuageMgr>(object(), "Magazine");
    mFireRate = partOf<GuageMgr>(object(), "FireRate");
    mReload = partOf<GuageMgr>(object(), "Reload");
    mBullet = partOf<GuageMgr>(object(), "Bullet");
    mLevel = partOf<WeaponLevelMgr>(object(), "Level");
    if (Object* unlock = object().findDescendant("Unlock", true))
        mUnlock = unlock->handle();
    if (mLevel)
        mLevel->makeLevelBar();
    for (GuageMgr* gauge : {mDamage.get(), mMagazine.get(), mFireRate.get(), mReload.get(), mBullet.get()})
        if (gauge)
            gauge->init();
}

// A gun without stats leaves the gauges at their last values, while the labels below still change
// to the new gun.
void WeaponDataMgr::updateWeaponData(int weaponId, int level, bool locked) {
    if (const WeaponStats* stats = Weapon::statsOf(weaponId)) {
        // Runs one stat through the same rule at the highest, the lowest and the given level, in
        // the order setGuage takes them. The stat is cut to a whole number before the rule sees
        // it.
        const auto show = [&](GuageMgr* gauge, int (*rule)(int), float (WeaponStats::*stat)(int) const) {
            if (gauge)
                gauge->setGuage(rule(int((stats->*stat)(WeaponDefine::MAX_LEVEL))),
                                rule(int((stats->*stat)(WeaponDefine::MIN_LEVEL))), rule(int((stats->*stat)(level))));
        };
        show(mDamage.get(), getAttackGraphValue, &WeaponStats::GetStat_Attack);
        show(mMagazine.get(), getMagazineGraphValue, &WeaponStats::GetStat_Magazine);
        show(mReload.get(), getReloadGraphValue, &WeaponStats::GetStat_Reload);
        show(mBullet.get(), getBulletCountGraphValue, &WeaponStats::GetStat_Bullet);
        // The cooldown is read without a level, so all three layers get the same value and no gain
        // from levelling shows.
        if (GuageMgr* fireRate = mFireRate.get()) {
            const int value = getFireRateGraphValue(int(stats->cooldown.max));
            fireRate->setGuage(value, value, value);
        }
    }
    setShown(mLevel ? &mLevel->object() : nullptr, !locked);
    setShown(mUnlock.get(), locked);
    // The level bar and the unlock text exclude each other. While locked the hidden level bar is
    // not updated; it gets its level when an unlocked gun is shown.
    if (locked) {
        if (UnlockConditionLabel) {
            WeaponUnlockHandler unlock(GlobalData::getWeaponHandler());
            // When there is no condition text the label is emptied, so the text of the gun shown
            // before does not stay.
            UnlockConditionLabel->setText(MenuString::getUnlockString(weaponId, int(unlock.getCount(weaponId)),
                                                                      int(WeaponUnlockHandler::getTotalCount(weaponId)))
                                              .value_or(""));
        }
    } else if (mLevel) {
        mLevel->updateLevel(level);
    }
    if (NameLabel)
        NameLabel->setText(fmt::format("<color=#5ed8dd>{0}</color><color=#e1cd45> ({1})</color>",
                                       Weapon::GetWeaponName(weaponId), Weapon::GetWeaponTypeName(weaponId)));
    if (NickNameLabel)
        NickNameLabel->setText(MenuString::getWeaponNickNameString(weaponId).value_or(""));
}

} // namespace vorthane
