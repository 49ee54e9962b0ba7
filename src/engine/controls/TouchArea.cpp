/*
 * Keeps a list of the fingers that press the area and tells the listeners of each press and
 * release once the list is up to date.
 */
#include "engine/controls/TouchArea.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace vorthane {

void TouchArea::describe(Fields& fields) {
    fields.handler("onDown", onDown.fromFile);
    fields.handler("onUp", onUp.fromFile);
}

void TouchArea::onPointerDown(const PointerEvent& event) {
    // Each id is listed once, however often its press is reported.
    if (std::find(mFingers.begin(), mFingers.end(), event.fingerId) == mFingers.end())
        mFingers.push_back(event.fingerId);
    onDown(event);
}

void TouchArea::onPointerUp(const PointerEvent& event) {
    std::erase(mFingers, event.fingerId);
    onUp(event);
}

} // namespace vorthane
