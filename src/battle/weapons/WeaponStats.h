#pragma once

#include "battle/StatRange.h"

namespace vorthane {

class Fields;

/// A gun's stat ranges as its template sets them, with the stats they give for a level.
struct WeaponStats {
    int mWeaponIdx = -1;
    StatRange attack, cooldown, magazine, reload, bullet, critical, pierce, accuracy, multishot;
    int mStat_MaxLevel = 9;

    float GetStat_Attack(int level) const { return attack.at(level, float(mStat_MaxLevel)); }
    /// The time between pulls does not change with the level.
    float GetStat_Cooldown(int) const { return cooldown.max; }
    float GetStat_Magazine(int level) const { return magazine.at(level, float(mStat_MaxLevel)); }
    float GetStat_Reload(int level) const { return reload.at(level, float(mStat_MaxLevel)); }
    /// Total bullets, magazines included: the bullet range plus two magazines; −1 is unlimited.
    float GetStat_Bullet(int level) const;
    float GetStat_Critical(int level) const { return critical.at(level, float(mStat_MaxLevel)); }
    float GetStat_Pierce(int level) const { return pierce.at(level, float(mStat_MaxLevel)); }
    float GetStat_Accuracy(int level) const { return accuracy.at(level, float(mStat_MaxLevel)); }
    float GetStat_Multishot(int level) const { return multishot.at(level, float(mStat_MaxLevel)); }

    void describe(Fields& fields);
};

} // namespace vorthane
