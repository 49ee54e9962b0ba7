/*
 * Keeps at most one dot under its button: set makes it from the template or destroys it, and mMark
 * remembers which. Repeated calls with the same state change nothing.
 */
#include "lobby/menu/MarkMgr.h"

#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void MarkMgr::describe(Fields& fields) {
    fields.field("MarkTemplate", MarkTemplate);
}

void MarkMgr::set(bool state, bool onTopBar) {
    if (!state) {
        if (mMark)
            destroy(*mMark);
        mMark.reset();
        return;
    }
    if (mMark)
        return;
    Object* dot = tryInstantiate(MarkTemplate, &transform());
    if (!dot)
        return;
    mMark = dot->handle();
    auto* button = object().getComponent<RectTransform>();
    auto* rect = dot->getComponent<RectTransform>();
    if (!button || !rect)
        return;
    const glm::vec2 size = button->size(), dotSize = rect->size();
    // With centred pivots, a 20-unit dot on a 100-unit-wide button sits at x 45 and overhangs the
    // right edge by 5. Vertically, 0.25 gives the same overhang, while 0.5 keeps the dot's top
    // level with the button's.
    const float f = onTopBar ? 0.5f : 0.25f;
    rect->setAnchorMin({0.5f, 0.5f});
    rect->setAnchorMax({0.5f, 0.5f});
    rect->setAnchoredPosition({size.x * 0.5f - dotSize.x * 0.25f, size.y * 0.5f - dotSize.y * f});
}

} // namespace vorthane
