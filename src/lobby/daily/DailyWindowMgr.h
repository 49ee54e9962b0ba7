#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "foundation/TimerBehaviour.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class Button;
class Label;

/// The attendance window: the seven days of the cycle with their rewards, the days taken stamped, and a second after
/// it opens, today's reward. Its buttons wait for that grant, so that nobody leaves with the reward unpaid.
class DailyWindowMgr : public Component, public TimerBehaviour, public TimerListener, public ClosingWindow {
public:
    static constexpr int ID_GRANT_TIMER = 1;
    static constexpr double GRANT_DELAY_MS = 1000;

    void SetClose(std::function<void()> onClose) override { mCallback = std::move(onClose); }
    void onOKButtonClick();
    void onBackButtonClick();
    void closeWindow();
    bool isReceived() const { return bRecv; }

    void onCreate() override;
    void onFrame() override;
    void onDestroy() override;
    void onTimer(int id) override;
    void describe(Fields& fields) override;

private:
    void showButtons();

    Handle<Label> TitleLabel;
    Handle<Button> OKButton;
    std::function<void()> mCallback;
    bool bRecv = false;
};

} // namespace vorthane
