#pragma once

#include <vector>

#include "services/GameServices.h"

namespace vorthane {

/// The game's own names for the boards and achievements of the catalogue it ships, in the player's language: an
/// achievement of a chain ("zombie-kills-500") is named after its chain and its tier within it, and described with
/// its goal. An id the game does not know keeps what the game services sent.
void nameBoard(services::Leaderboard& board);
void nameAchievements(std::vector<services::Achievement>& achievements);

} // namespace vorthane
