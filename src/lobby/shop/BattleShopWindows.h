#pragma once

#include "ui/seams/BattleWindows.h"

namespace vorthane {

/// The shop as the battle opens it over its own canvas: on the diamond tab alone, paying and saving there, since no
/// lobby stands during a battle.
class BattleShopWindows : public BattleWindows {
public:
    void openShop(Transform& parent, std::function<void()> onClose) override;
};

} // namespace vorthane
