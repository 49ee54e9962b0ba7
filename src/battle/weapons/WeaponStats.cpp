#include "battle/weapons/WeaponStats.h"

#include "engine/scene/Fields.h"

namespace vorthane {

float WeaponStats::GetStat_Bullet(int level) const {
    const float b = bullet.at(level, float(mStat_MaxLevel));
    if (b == -1)
        return -1;
    return b + 2 * float(int(GetStat_Magazine(level)));
}

void WeaponStats::describe(Fields& fields) {
    fields.field("weaponIdx", mWeaponIdx);
    const auto range = [&](const char* minKey, const char* maxKey, StatRange& stat) {
        fields.field(minKey, stat.min);
        fields.field(maxKey, stat.max);
    };
    range("attackMin", "attackMax", attack);
    range("cooldownMin", "cooldownMax", cooldown);
    range("magazineMin", "magazineMax", magazine);
    range("reloadMin", "reloadMax", reload);
    range("bulletMin", "bulletMax", bullet);
    range("criticalMin", "criticalMax", critical);
    range("pierceMin", "pierceMax", pierce);
    range("accuracyMin", "accuracyMax", accuracy);
    range("multishotMin", "multishotMax", multishot);
    fields.field("maxLevel", mStat_MaxLevel);
}

} // namespace vorthane
