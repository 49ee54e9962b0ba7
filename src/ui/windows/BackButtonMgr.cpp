/*
 * Lets reachable back buttons claim the back key during a frame, then clicks the last claimant.
 * onFrame writes a handle and a count shared by all instances, and Check reads and empties both.
 * The tint component below is independent and acts once, on creation.
 */
#include "ui/windows/BackButtonMgr.h"

#include "engine/controls/Button.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/ImageView.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace vorthane {

void BackButtonMgr::onFrame() {
    if (!Input::instance().keyDown(Key::Back))
        return;
    if (!ControlQuery::checkTap(object()).ok)
        return;
    sLastBackButton = object().handle();
    ++sCount;
}

bool BackButtonMgr::Check() {
    if (!sLastBackButton) {
        Clear();
        return false;
    }
    Object& target = *sLastBackButton;
    bool marked = sCount > 0;
    // Emptied before the click, so code run by the click finds no old mark.
    Clear();
    if (marked)
        if (auto* button = target.getComponent<Button>(); button && !button->onClick.empty())
            button->click();
    // True even if the target had no button or click handler to run: the key counts as taken.
    return true;
}

void BackButtonMgr::Clear() {
    sLastBackButton.reset();
    sCount = 0;
}

void ButtonMgr::onCreate() {
    if (Object* back = object().findChild("BackImage"))
        if (auto* image = back->getComponent<ImageView>())
            image->setColor(backColor);
    if (Object* frame = object().findChild("FrameImage"))
        if (auto* image = frame->getComponent<ImageView>())
            image->setColor(frameColor);
}

void ButtonMgr::describe(Fields& fields) {
    fields.color("backColor", backColor);
    fields.color("frameColor", frameColor);
}

} // namespace vorthane
