#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "foundation/TimerBehaviour.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

/// The maker's logo that opens the game: it stands for three seconds, tells its opener and goes.
class LogoMgr : public Component, public TimerBehaviour, public TimerListener, public ClosingWindow {
public:
    static constexpr int ID_TIMER = 1;
    static constexpr double SHOW_MS = 3000;

    void SetClose(std::function<void()> onClose) override { mCallback = std::move(onClose); }

    void onStart() override;
    void onFrame() override;
    void onTimer(int id) override;

private:
    std::function<void()> mCallback;
};

} // namespace vorthane
