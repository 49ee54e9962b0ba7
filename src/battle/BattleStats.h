#pragma once

#include "data/seams/StatsByLevel.h"

namespace vorthane {

/// The weapon and player stats by level as the battle's templates set them, for the records of the lobby.
class BattleStats : public StatsByLevel {
public:
    std::optional<WeaponLevelStats> weapon(int weaponId, int level) const override;
    std::optional<PlayerLevelStats> player(int level) const override;
};

} // namespace vorthane
