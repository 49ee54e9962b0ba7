#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "foundation/TimerBehaviour.h"
#include "ui/seams/WindowHooks.h"

namespace vorthane {

class Label;

/// Told when a timed notice has run out; the listener removes the notice.
class TimerWindowListener {
public:
    virtual ~TimerWindowListener() = default;
    virtual void onTimerWindowClose(int windowId) = 0;
};

/// A notice that closes itself after a time.
class TimerWindowMgr : public Component, public TimerBehaviour, public TimerListener, public PopupClosingWindow {
public:
    using OnPopupWindowClose = std::function<void()>;

    /// The listener, when given, must stay alive while the notice shows: it is held by a weak handle to a component.
    void set(int windowId, const std::string& text, double timeMs, Handle<Component> listener = {});
    void setText(const std::string& text);
    void SetClose(OnPopupWindowClose callback) { mPopupCallback = std::move(callback); }
    void setPopupClose(std::function<void()> onClose) override { SetClose(std::move(onClose)); }
    int getWindowID() const { return iWindowID; }

    void onTimer(int id) override;
    void onFrame() override;
    void describe(Fields& fields) override;

private:
    Handle<Label> mText;
    OnPopupWindowClose mPopupCallback;
    Handle<Component> mTimerWindowListener;
    int iWindowID = 0;
};

} // namespace vorthane
