#pragma once

#include "engine/controls/PointerDispatch.h"
#include "engine/scene/System.h"

namespace vorthane {

/// The first turn of every frame: the window's events become input (quit and focus reach the engine), the frame's
/// fingers and keys are read, the interface is laid out, and fingers become interface events.
class InterfaceSystem : public System {
public:
    /// Without `pollWindow` nothing is read from the window: the scripted player feeds the input itself.
    explicit InterfaceSystem(bool pollWindow = true) : mPollWindow(pollWindow) {}

    void input() override;

private:
    void pollWindow();

    bool mPollWindow;
    PointerDispatch mDispatch;
};

} // namespace vorthane
