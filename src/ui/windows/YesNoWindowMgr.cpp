/*
 * Fills a question window and turns its buttons into one answer. set stores the id and the owner's
 * callback and writes the captions, skipping labels the template lacks. All three buttons lead to
 * press, which runs the callbacks and then removes the window.
 */
#include "ui/windows/YesNoWindowMgr.h"

#include "engine/controls/Button.h"
#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void YesNoWindowMgr::set(int windowId, const std::string& mainText, const std::optional<std::string>& iconText,
                         OnButtonClick callback) {
    set(windowId, mainText, iconText, "YES", "NO", std::move(callback));
}

void YesNoWindowMgr::set(int windowId, const std::string& mainText, const std::optional<std::string>& iconText,
                         const std::string& yes, const std::string& no, OnButtonClick callback) {
    iWindowID = windowId;
    if (MainText)
        MainText->setText(mainText);
    // Without an icon text the label's whole object is hidden; with one it is switched on again,
    // so a second set works in either direction.
    if (IconText) {
        if (iconText) {
            IconText->object().setActive(true);
            IconText->setText(*iconText);
        } else {
            IconText->object().setActive(false);
        }
    }
    mCallback = std::move(callback);
    setButtonText(yes, no);
}

void YesNoWindowMgr::setButtonText(const std::string& yes, const std::string& no) {
    if (YesText)
        YesText->setText(yes);
    if (NoText)
        NoText->setText(no);
}

void YesNoWindowMgr::destoryWindow() {
    destroy(object());
}

void YesNoWindowMgr::press(int button) {
    // A second press in the frame the window goes does nothing.
    if (destroyed())
        return;
    // A copy is called, because the callback receives the window and may call set on it, which
    // replaces the stored function.
    if (OnButtonClick callback = mCallback)
        callback(*this, button);
    if (OnPopupWindowClose popup = mPopupCallback)
        popup();
    // The owner's callback may already have removed the window through destoryWindow.
    if (!destroyed())
        destroy(object());
}

void YesNoWindowMgr::describe(Fields& fields) {
    fields.ref("MainText", MainText);
    fields.ref("IconText", IconText);
    fields.ref("YesText", YesText);
    fields.ref("NoText", NoText);
    fields.ref("CloseButton", CloseButton);
}

} // namespace vorthane
