#pragma once

#include <string_view>

#include "battle/StatRange.h"

namespace vorthane {

/// The player's stat ranges by account level, as the player template sets them; the lobby and the battle's own
/// test set-up read them without a battle scene.
struct PlayerStats {
    StatRange attack, defense, hp, recovery, resistance, critical, pierce, expUp, scoreUp, grenade, bulletTime, shield;
    int maxLevel = 99;

    /// The ranges of a player template (PLAYER_1 is 0); none when its file is missing.
    static const PlayerStats* of(int playerIdx);
    static std::string_view templatePath(int playerIdx);
};

} // namespace vorthane
