#pragma once

#include "data/seams/Achievements.h"
#include "data/seams/CloudSaves.h"
#include "data/seams/LobbyHooks.h"
#include "data/seams/LobbySounds.h"
#include "data/seams/StatsByLevel.h"
#include "data/seams/TextLines.h"

namespace vorthane {

/// Where the game data reaches the floors above it. The game connects each seam at start-up; tests install fakes.
/// An unconnected seam is a safe default that does nothing.
struct DataSeams {
    TextLines* texts;
    CloudSaves* cloud;
    Achievements* achievements;
    LobbySounds* sounds;
    StatsByLevel* stats;
    LobbyHooks* lobby;
};

/// The seams in use.
DataSeams& dataSeams();
/// Puts every seam back to its default.
void resetDataSeams();

} // namespace vorthane
