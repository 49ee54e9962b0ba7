/*
 * Turns the safe rectangle into anchors, which are fractions of the screen size, and applies them
 * to its own rectangle. It asks again every frame, so a changed screen is followed without an
 * event.
 */
#include "ui/windows/SafeArea.h"

#include <algorithm>

#include "engine/controls/RectTransform.h"
#include "engine/input/Screen.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

std::pair<glm::vec2, glm::vec2> SafeArea::anchorsFor(glm::vec2 safeMin, glm::vec2 safeMax, glm::vec2 size,
                                                     glm::vec2 limitMin, glm::vec2 limitMax) {
    // A screen without a size would mean dividing by zero, so the limits are used as they are.
    if (size.x <= 0 || size.y <= 0)
        return {limitMin, limitMax};
    // With height 2000, a safe area from 100 to 1900 gives 0.05 and 0.95; a lower limit of 0.1
    // raises the first to 0.1.
    return {glm::max(safeMin / size, limitMin), glm::min(safeMax / size, limitMax)};
}

void SafeArea::onFrame() {
    auto* rect = object().getComponent<RectTransform>();
    if (!rect)
        return;
    Rect safe = Screen::safeArea();
    auto [min, max] = anchorsFor(safe.min, safe.max, Screen::size(), {limitAnchorMinX, limitAnchorMinY},
                                 {limitAnchorMaxX, limitAnchorMaxY});
    if (min != rect->anchorMin() || max != rect->anchorMax())
        rect->setAnchors(min, max);
}

void SafeArea::describe(Fields& fields) {
    fields.field("limitAnchorMinX", limitAnchorMinX);
    fields.field("limitAnchorMinY", limitAnchorMinY);
    fields.field("limitAnchorMaxX", limitAnchorMaxX);
    fields.field("limitAnchorMaxY", limitAnchorMaxY);
}

} // namespace vorthane
