#pragma once

#include "ui/toast/InterfaceLobbyHooks.h"

namespace vorthane {

/// The game data's lobby hooks with the weapon timer: a level-up or repair finished for diamonds completes as one
/// that ran out does, with its missions, toast and result window, through the lobby's weapon timer when it stands.
class WeaponLobbyHooks : public InterfaceLobbyHooks {
public:
    void finishRepair(int weaponId) override;
    void finishLevelUp(int weaponId) override;
};

} // namespace vorthane
