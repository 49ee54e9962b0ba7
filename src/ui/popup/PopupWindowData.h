#pragma once

#include <functional>

#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"

namespace vorthane {

/// One request to the popup queue: which window, where it stands in the queue, and what to do once it exists.
class PopupWindowData {
public:
    /// Called with the new window so that the requester can fill it.
    using OnWindowCreate = std::function<void(Object& window)>;

    PopupWindowData() = default;
    explicit PopupWindowData(int windowId) : iWindowID(windowId) {}
    void init() { *this = PopupWindowData(); }

    Handle<Object> mWindow;
    int iWindowID = 0;
    int iIndex = -1;
    int iWeaponID = 0;
    OnWindowCreate mCallback;
};

} // namespace vorthane
