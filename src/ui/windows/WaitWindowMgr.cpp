/*
 * Adds up frame time, drains the bar to match, and closes the window at the time limit or on
 * cancel. Both ways end in close, which reports the reason before it destroys the object.
 */
#include "ui/windows/WaitWindowMgr.h"

#include "engine/controls/ImageView.h"
#include "engine/controls/Label.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "ui/text/MenuString.h"

namespace vorthane {

void WaitWindowMgr::onStart() {
    if (MainText)
        MainText->setText(MenuString::loadText(MenuString::DIALOG, 65).value_or(""));
    if (BarImage)
        BarImage->setFillAmount(1);
    BarTime = 0;
}

void WaitWindowMgr::onFrame() {
    if (destroyed())
        return;
    BarTime += Time::get().deltaTime;
    if (BarTime > WAIT_TIME) {
        if (BarImage)
            BarImage->setFillAmount(0);
        close(FULL_TIME);
        // Past the limit the formula below would give a negative fill.
        return;
    }
    // After 7.5 seconds this is (30 - 7.5) / 30 = 0.75.
    if (BarImage)
        BarImage->setFillAmount((WAIT_TIME - BarTime) / WAIT_TIME);
}

void WaitWindowMgr::OnCanelButtonClick() {
    if (!destroyed())
        close(CLOSE_BUTTON);
}

void WaitWindowMgr::close(int type) {
    // The copy keeps the function alive while it runs, even if it sets another callback.
    if (OnWindowClose callback = mCallback)
        callback(type);
    destroy(object());
}

void WaitWindowMgr::describe(Fields& fields) {
    fields.ref("MainText", MainText);
    fields.ref("BarImage", BarImage);
}

} // namespace vorthane
