#pragma once

#include "ui/seams/BattleWindows.h"
#include "ui/seams/LobbyAccess.h"
#include "ui/seams/MoreGames.h"

namespace vorthane {

/// Where the interface framework reaches the floors above it. The game connects each at start-up; tests install
/// fakes. An unconnected seam is a safe default.
struct UiSeams {
    LobbyAccess* lobby;
    MoreGames* moreGames;
    BattleWindows* battleWindows;
};

UiSeams& uiSeams();
void resetUiSeams();

} // namespace vorthane
