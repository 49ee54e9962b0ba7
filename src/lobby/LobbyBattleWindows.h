#pragma once

#include "ui/seams/BattleWindows.h"

namespace vorthane {

/// The lobby's shop and options windows as the battle opens them over its own canvas. No lobby stands during a
/// battle, so each window pays, saves and plays its samples on its own there.
class LobbyBattleWindows : public BattleWindows {
public:
    /// The shop on its diamond tab alone, for the diamonds of a continue.
    void openShop(Transform& parent, std::function<void()> onClose) override;
    /// The pause menu's own copy of the options window, whose music switch sets the battle's music volume and whose
    /// effects switch plays a shot as a sample.
    void openOptions(Transform& parent, std::function<void()> onClose) override;
};

} // namespace vorthane
