#pragma once

#include "ui/seams/BattleWindows.h"

namespace vorthane {

/// The options window as the battle's pause menu opens it: its own copy over the battle's canvas, whose music
/// switch sets the battle's music volume and whose effects switch plays a shot as a sample.
class GameOptionWindows : public BattleWindows {
public:
    void openOptions(Transform& parent, std::function<void()> onClose) override;
};

} // namespace vorthane
