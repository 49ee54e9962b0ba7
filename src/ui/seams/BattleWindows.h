#pragma once

#include <functional>

namespace vorthane {

class Transform;

/// The lobby's shop and options windows, which the battle opens over its own canvas (to buy diamonds for a continue,
/// or from the pause menu). Until they are connected nothing opens and `onClose` runs at once.
class BattleWindows {
public:
    virtual ~BattleWindows() = default;
    virtual void openShop(Transform& /*parent*/, std::function<void()> onClose) { onClose(); }
    virtual void openOptions(Transform& /*parent*/, std::function<void()> onClose) { onClose(); }
};

} // namespace vorthane
