/*
 * Routes finger clicks and direct click() calls through one check, so onClick runs only while
 * usable, active and enabled.
 */
#include "engine/controls/Button.h"

#include "engine/scene/Fields.h"

namespace vorthane {

void Button::describe(Fields& fields) {
    describeSelectable(fields);
    fields.handler("onClick", onClick.fromFile);
}

void Button::click() {
    if (usable() && isActiveAndEnabled())
        onClick();
}

void Button::onPointerClick(const PointerEvent&) {
    click();
}

} // namespace vorthane
