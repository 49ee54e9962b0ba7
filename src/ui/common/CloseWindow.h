#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {

/// Closes a window from its own button: tells its opener once (on a copy, since the callback may replace itself)
/// and removes the window unless the callback already did. A second press in the same frame does nothing.
inline void closeWindow(Component& window, const std::function<void()>& onClose) {
    if (window.destroyed())
        return;
    if (std::function<void()> callback = onClose)
        callback();
    if (!window.destroyed())
        destroy(window.object());
}

} // namespace vorthane
