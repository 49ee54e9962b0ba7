#pragma once

#include <glm/vec2.hpp>

#include "engine/controls/Rect.h"

namespace vorthane {

/// Where a rectangle sits in its parent's: anchors (fractions of the parent's rectangle), a pivot (a fraction of its
/// own) and its offsets from the anchors, kept as the pivot's offset and the size beyond the anchors' span.
struct RectLayout {
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0};
    glm::vec2 sizeDelta{100};

    /// The lower-left corner's offset from the lower-left anchor, and the upper-right's from the upper-right one.
    glm::vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    glm::vec2 offsetMax() const { return anchoredPosition + sizeDelta * (glm::vec2(1) - pivot); }
    void setOffsetMin(glm::vec2 value);
    void setOffsetMax(glm::vec2 value);

    /// The pivot's place in the parent's space (whose origin is the parent's pivot) and this rectangle around its own
    /// pivot, given the parent's rectangle in that space.
    struct Placement {
        glm::vec2 pivotPosition;
        Rect rect;
    };
    Placement place(const Rect& parent) const;

    /// The size along one axis that keeps the anchors, given the parent's size; the inverse of the size `place` gives.
    void setSize(int axis, float size, const Rect& parent);

    bool operator==(const RectLayout&) const = default;
};

/// How many screen pixels a canvas unit covers: the window's size against the canvas's reference resolution, matched
/// to the width (0), the height (1) or a blend between them on a logarithmic scale.
float canvasScaleFactor(glm::vec2 screenPixels, glm::vec2 referenceResolution, float matchHeight);

} // namespace vorthane
