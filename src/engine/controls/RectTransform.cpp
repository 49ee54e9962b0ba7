/*
 * Keeps an object's layout and its transform in step. Moves made directly on the transform are
 * first folded into the anchored position, then the layout is resolved against the parent's
 * rectangle, and the resulting pivot place is written back and remembered. Rectangles are resolved
 * by walking up the parents, with a root canvas supplying its own.
 */
#include "engine/controls/RectTransform.h"

#include "engine/controls/Canvas.h"
#include "engine/controls/FindComponent.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

// Only the layout is listed; mWritten and mHasWritten are working state that apply() sets.
void RectTransform::describe(Fields& fields) {
    fields.field("anchorMin", mLayout.anchorMin);
    fields.field("anchorMax", mLayout.anchorMax);
    fields.field("pivot", mLayout.pivot);
    fields.field("anchoredPosition", mLayout.anchoredPosition);
    fields.field("sizeDelta", mLayout.sizeDelta);
}

// If 10 was written and the transform now stands at 25, the anchored position gains 15 and 25
// becomes the new baseline, so a second call adds nothing. Before the first apply() there is no
// baseline to compare with.
void RectTransform::adoptTransformMoves() const {
    if (!mHasWritten)
        return;
    glm::vec3 local = transform().localPosition();
    glm::vec2 moved = glm::vec2(local) - mWritten;
    if (moved != glm::vec2(0)) {
        mLayout.anchoredPosition += moved;
        mWritten = glm::vec2(local);
    }
}

glm::vec2 RectTransform::anchoredPosition() const {
    adoptTransformMoves();
    return mLayout.anchoredPosition;
}

void RectTransform::setLayout(const RectLayout& layout) {
    mLayout = layout;
    changed();
}

void RectTransform::setAnchorMin(glm::vec2 value) {
    adoptTransformMoves();
    mLayout.anchorMin = value;
    changed();
}

void RectTransform::setAnchorMax(glm::vec2 value) {
    adoptTransformMoves();
    mLayout.anchorMax = value;
    changed();
}

void RectTransform::setAnchors(glm::vec2 min, glm::vec2 max) {
    adoptTransformMoves();
    mLayout.anchorMin = min;
    mLayout.anchorMax = max;
    changed();
}

void RectTransform::setPivot(glm::vec2 value) {
    adoptTransformMoves();
    mLayout.pivot = value;
    changed();
}

void RectTransform::setAnchoredPosition(glm::vec2 value) {
    mLayout.anchoredPosition = value;
    changed();
}

void RectTransform::setSizeDelta(glm::vec2 value) {
    adoptTransformMoves();
    mLayout.sizeDelta = value;
    changed();
}

void RectTransform::setOffsetMin(glm::vec2 value) {
    // The layout measures the new offset against its current anchored position, so pending moves
    // must be in it first; adopted later, they would shift the corner away from `value`.
    adoptTransformMoves();
    mLayout.setOffsetMin(value);
    changed();
}

void RectTransform::setOffsetMax(glm::vec2 value) {
    adoptTransformMoves();
    mLayout.setOffsetMax(value);
    changed();
}

// With no parent rectangle the result has zero size, so anchors contribute nothing and the size is
// sizeDelta alone.
Rect RectTransform::parentRect() const {
    Object* parent = object().parentObject();
    if (!parent)
        return {};
    if (auto* rectTransform = findExact<RectTransform>(*parent))
        return rectTransform->rect();
    return {};
}

// Nothing is cached: each call recurses through the parents' rectangles.
Rect RectTransform::rect() const {
    if (auto* canvas = rootCanvas())
        return canvas->rect();
    return mLayout.place(parentRect()).rect;
}

// A canvas nested under another one yields null here and is laid out like an ordinary rectangle.
Canvas* RectTransform::rootCanvas() const {
    auto* canvas = findExact<Canvas>(object());
    if (!canvas)
        return nullptr;
    Object* parent = object().parentObject();
    return parent && parent->getComponentInParent<Canvas>() ? nullptr : canvas;
}

void RectTransform::setSize(int axis, float size) {
    adoptTransformMoves();
    mLayout.setSize(axis, size, parentRect());
    changed();
}

void RectTransform::setSize(glm::vec2 size) {
    adoptTransformMoves();
    // Read once, since neither axis changes the parent.
    Rect parent = parentRect();
    mLayout.setSize(0, size.x, parent);
    mLayout.setSize(1, size.y, parent);
    changed();
}

void RectTransform::apply() {
    // A canvas places itself over the screen.
    if (rootCanvas())
        return;
    adoptTransformMoves();
    glm::vec2 position = mLayout.place(parentRect()).pivotPosition;
    glm::vec3 local = transform().localPosition();
    if (glm::vec2(local) != position)
        transform().setLocalPosition({position, local.z});
    // This is the baseline for adoptTransformMoves(). Without it the layout's own write would look
    // like an outside move and be added to the anchored position again.
    mWritten = position;
    mHasWritten = true;
}

} // namespace vorthane
