/*
 * Converts between anchors, offsets and actual rectangles, one formula for both axes, and works
 * out the canvas scale.
 */
#include "engine/controls/RectLayout.h"

#include <cmath>

namespace vorthane {

// The opposite corner stays put: with pivot 0.5 and a change of 10, the size drops by 10 and the
// position rises by 5, which leaves offsetMax as it was.
void RectLayout::setOffsetMin(glm::vec2 value) {
    glm::vec2 change = value - offsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (glm::vec2(1) - pivot);
}

void RectLayout::setOffsetMax(glm::vec2 value) {
    glm::vec2 change = value - offsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
}

// For a parent from -50 to 50, anchors 0 and 1, pivot 0.5 and sizeDelta -20, the size is 80 and
// the rectangle runs from -40 to 40.
RectLayout::Placement RectLayout::place(const Rect& parent) const {
    glm::vec2 parentSize = parent.size();
    glm::vec2 low = parent.min + anchorMin * parentSize;
    glm::vec2 high = parent.min + anchorMax * parentSize;
    glm::vec2 size = high - low + sizeDelta;
    glm::vec2 pivotPosition = low + (high - low) * pivot + anchoredPosition;
    glm::vec2 corner = -size * pivot;
    return {pivotPosition, Rect{corner, corner + size}};
}

void RectLayout::setSize(int axis, float size, const Rect& parent) {
    float span = (anchorMax[axis] - anchorMin[axis]) * parent.size()[axis];
    sizeDelta[axis] = size - span;
}

float canvasScaleFactor(glm::vec2 screenPixels, glm::vec2 referenceResolution, float matchHeight) {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 || screenPixels.y <= 0)
        return 1;
    float byWidth = std::log2(screenPixels.x / referenceResolution.x);
    float byHeight = std::log2(screenPixels.y / referenceResolution.y);
    // Ratios of 2 and 0.5 blended halfway give 1, where a plain average would give 1.25.
    return std::exp2(byWidth + (byHeight - byWidth) * matchHeight);
}

} // namespace vorthane
