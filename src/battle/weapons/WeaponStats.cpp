/*
 * Works out a gun's total ammunition for a level and binds its ranges to the template's field
 * names.
 */
#include "battle/weapons/WeaponStats.h"

#include "engine/scene/Fields.h"

namespace vorthane {

float WeaponStats::GetStat_Bullet(int level) const {
    const float b = bullet.at(level, float(mStat_MaxLevel));
    // Tested before the magazines are added, or −1 with a magazine of 30 would become 59 bullets.
    if (b == -1)
        return -1;
    // The magazine is cut to a whole number as in WeaponData::Set, so 30.7 adds 60 bullets.
    return b + 2 * float(int(GetStat_Magazine(level)));
}

void WeaponStats::describe(Fields& fields) {
    fields.field("weaponIdx", mWeaponIdx);
    describeRange(fields, "attackMin", "attackMax", attack);
    describeRange(fields, "cooldownMin", "cooldownMax", cooldown);
    describeRange(fields, "magazineMin", "magazineMax", magazine);
    describeRange(fields, "reloadMin", "reloadMax", reload);
    describeRange(fields, "bulletMin", "bulletMax", bullet);
    describeRange(fields, "criticalMin", "criticalMax", critical);
    describeRange(fields, "pierceMin", "pierceMax", pierce);
    describeRange(fields, "accuracyMin", "accuracyMax", accuracy);
    describeRange(fields, "multishotMin", "multishotMax", multishot);
    fields.field("maxLevel", mStat_MaxLevel);
}

} // namespace vorthane
