#pragma once

#include "data/seams/LobbyHooks.h"

namespace vorthane {

/// The parts of the game data's lobby hooks that the interface serves: the mission-completion toast and the top bar's
/// counters. The lobby derives from it for the weapon timer.
class InterfaceLobbyHooks : public LobbyHooks {
public:
    /// Queues the toast under "ToastHandler", or under the canvas of the scene when there is none.
    void showMissionComplete(int missionId, int goal) override;
    /// The top bar counts toward the record's level points, coins and diamonds, and its mail dot follows the mailbox.
    void refreshTopBar() override;
};

} // namespace vorthane
