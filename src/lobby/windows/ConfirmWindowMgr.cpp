/*
 * Shows a message with an optional icon text, and on confirmation runs the stored callback before
 * destroying the window.
 */
#include "lobby/windows/ConfirmWindowMgr.h"

#include "engine/controls/Label.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void ConfirmWindowMgr::describe(Fields& fields) {
    fields.ref("MainText", MainText);
    fields.ref("IconText", IconText);
}

void ConfirmWindowMgr::set(const std::string& mainText, const std::optional<std::string>& iconText,
                           std::function<void()> callback) {
    if (MainText)
        MainText->setText(mainText);
    if (IconText) {
        IconText->object().setActive(iconText.has_value());
        if (iconText)
            IconText->setText(*iconText);
    }
    mCallback = std::move(callback);
}

void ConfirmWindowMgr::onConfirmClick() {
    if (destroyed())
        return;
    // Runs a copy, because the callback may replace mCallback or destroy this window while it is
    // running; hence the second check before destroy.
    if (std::function<void()> callback = mCallback)
        callback();
    if (!destroyed())
        destroy(object());
}

} // namespace vorthane
