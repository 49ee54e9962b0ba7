#pragma once

#include <functional>

namespace vorthane {

/// A window that tells whoever opened it that it closed. The popup queue frees a slot through it for the windows that
/// own no second callback.
class ClosingWindow {
public:
    virtual ~ClosingWindow() = default;
    virtual void SetClose(std::function<void()> onClose) = 0;
};

/// A window with a second close callback kept for the popup queue, so that its own stays free for the requester.
class PopupClosingWindow {
public:
    virtual ~PopupClosingWindow() = default;
    virtual void setPopupClose(std::function<void()> onClose) = 0;
};

/// A window that plays an event for one weapon (a weapon event, a weapon unlocked).
class WeaponEventWindow {
public:
    virtual ~WeaponEventWindow() = default;
    virtual void startEvent(int weaponId) = 0;
};

} // namespace vorthane
