/*
 * Reads the stats of one level out of the battle's weapon and player templates and hands them over
 * as a flat set of numbers. An empty optional means that the template has no stats, so callers
 * test it before reading.
 */
#include "battle/BattleStats.h"

#include "battle/actors/PlayerStats.h"
#include "battle/weapons/Weapon.h"

namespace vorthane {

std::optional<WeaponLevelStats> BattleStats::weapon(int weaponId, int level) const {
    const WeaponStats* stats = Weapon::statsOf(weaponId);
    if (!stats)
        return std::nullopt;
    WeaponLevelStats at;
    at.attack = stats->GetStat_Attack(level);
    at.cooldown = stats->GetStat_Cooldown(level);
    at.magazine = stats->GetStat_Magazine(level);
    at.reload = stats->GetStat_Reload(level);
    at.bullet = stats->GetStat_Bullet(level);
    at.critical = stats->GetStat_Critical(level);
    at.pierce = stats->GetStat_Pierce(level);
    at.accuracy = stats->GetStat_Accuracy(level);
    at.multishot = stats->GetStat_Multishot(level);
    return at;
}

// Reads the template with id 0 alone. The curves take the template's own top level next to the
// level asked for, and the level goes in as given, with no clamping here.
std::optional<PlayerLevelStats> BattleStats::player(int level) const {
    const PlayerStats* stats = PlayerStats::of(0);
    if (!stats)
        return std::nullopt;
    const float ml = float(stats->maxLevel);
    PlayerLevelStats at;
    at.attack = stats->attack.at(level, ml);
    at.defense = stats->defense.at(level, ml);
    at.hp = stats->hp.at(level, ml);
    at.recovery = stats->recovery.at(level, ml);
    at.resistance = stats->resistance.at(level, ml);
    at.critical = stats->critical.at(level, ml);
    at.pierce = stats->pierce.at(level, ml);
    at.expUp = stats->expUp.at(level, ml);
    at.scoreUp = stats->scoreUp.at(level, ml);
    return at;
}

} // namespace vorthane
