/*
 * Shows a text until a timer ends. set starts the timer, onFrame advances it, and onTimer calls
 * the popup callback first, then the listener, or destroys the object when there is none.
 */
#include "ui/windows/TimerWindowMgr.h"

#include "engine/controls/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {

namespace {
constexpr int SHOW_TIMER = 1;
}

void TimerWindowMgr::set(int windowId, const std::string& text, double timeMs, Handle<Component> listener) {
    setText(text);
    iWindowID = windowId;
    mTimerWindowListener = std::move(listener);
    addTimer(SHOW_TIMER, timeMs, this);
}

void TimerWindowMgr::setText(const std::string& text) {
    if (mText)
        mText->setText(text);
}

void TimerWindowMgr::onTimer(int id) {
    if (id != SHOW_TIMER || destroyed())
        return;
    // Called through a copy, so the function survives if the callback replaces the stored one.
    if (OnPopupWindowClose popup = mPopupCallback)
        popup();
    if (auto* listener = dynamic_cast<TimerWindowListener*>(mTimerWindowListener.get()))
        listener->onTimerWindowClose(iWindowID);
    else
        destroy(object());
}

void TimerWindowMgr::onFrame() {
    // Frame time is in seconds, the timer in milliseconds: 0.016 becomes 16.
    update(Time::get().deltaTime * 1000.0);
}

void TimerWindowMgr::describe(Fields& fields) {
    fields.ref("mText", mText);
}

} // namespace vorthane
