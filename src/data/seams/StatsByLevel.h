#pragma once

#include <optional>

namespace vorthane {

/// A weapon's stats at one level, as its template gives them.
struct WeaponLevelStats {
    float attack = 0;
    float cooldown = 0;
    float magazine = 0;
    float reload = 0;
    float bullet = 0;
    float critical = 0;
    float pierce = 0;
    float accuracy = 0;
    float multishot = 0;
};

/// The player's base stats at one account level.
struct PlayerLevelStats {
    float attack = 0;
    float defense = 0;
    float hp = 0;
    float recovery = 0;
    float resistance = 0;
    float critical = 0;
    float pierce = 0;
    float expUp = 0;
    float scoreUp = 0;
};

/// The stat ranges on the weapon and player templates, which come with the content. Until the templates are
/// connected there are none, and the records fall back to their fixed defaults.
class StatsByLevel {
public:
    virtual ~StatsByLevel() = default;
    virtual std::optional<WeaponLevelStats> weapon(int /*weaponId*/, int /*level*/) const { return std::nullopt; }
    virtual std::optional<PlayerLevelStats> player(int /*level*/) const { return std::nullopt; }
};

} // namespace vorthane
