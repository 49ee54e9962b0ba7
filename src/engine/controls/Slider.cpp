/*
 * Maps a pointer position along one axis to a value between mMin and mMax, and shows that value by
 * moving the anchors of the fill and handle. Presses and drags go through setFromPointer to
 * setValue, and both setters end in apply, the one place that limits, stores, shows and announces
 * a new value. Direction is split into axis() and reversed(), so the same arithmetic serves all
 * four directions.
 */
#include "engine/controls/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/ControlTree.h"
#include "engine/controls/RectTransform.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

constexpr std::pair<std::string_view, Slider::Direction> kDirections[] = {
    {"leftToRight", Slider::Direction::LeftToRight},
    {"rightToLeft", Slider::Direction::RightToLeft},
    {"bottomToTop", Slider::Direction::BottomToTop},
    {"topToBottom", Slider::Direction::TopToBottom}};

} // namespace

void Slider::describe(Fields& fields) {
    describeSelectable(fields);
    fields.field("value", mValue);
    fields.field("minValue", mMin);
    fields.field("maxValue", mMax);
    fields.field("wholeNumbers", mWholeNumbers);
    fields.enumeration("direction", mDirection, EnumNames<Direction>(kDirections));
    fields.ref("fill", mFill);
    fields.ref("handle", mHandle);
    fields.handler("onValueChanged", onValueChanged.fromFile);
}

void Slider::setValue(float value) {
    apply(value, true);
}

void Slider::setValueQuietly(float value) {
    apply(value, false);
}

// An empty range gives 0 instead of dividing by zero.
float Slider::normalizedValue() const {
    return mMax > mMin ? (mValue - mMin) / (mMax - mMin) : 0;
}

// Needs mMin no greater than mMax, as std::clamp demands. An unchanged result ends here, so a
// whole-number slider dragged from 2.6 to 3.2 stays at 3 and calls its listeners once.
void Slider::apply(float value, bool tell) {
    value = std::clamp(value, mMin, mMax);
    if (mWholeNumbers)
        value = std::round(value);
    if (value == mValue)
        return;
    // Stored first, because showValue and the listeners read it.
    mValue = value;
    showValue();
    if (tell)
        onValueChanged(mValue);
}

void Slider::showValue() {
    float share = normalizedValue();
    int along = axis();
    if (RectTransform* fill = mFill.get()) {
        // Across the axis the anchors stay at 0 and 1, the full breadth. Along it, a share of 0.3
        // fills 0 to 0.3, or 0.7 to 1 when reversed.
        glm::vec2 min{0}, max{1};
        if (reversed())
            min[along] = 1 - share;
        else
            max[along] = share;
        fill->setAnchors(min, max);
    }
    if (RectTransform* handle = mHandle.get()) {
        glm::vec2 min{0}, max{1};
        // Both anchors meet at one point, so the handle moves along the axis without stretching.
        min[along] = max[along] = reversed() ? 1 - share : share;
        handle->setAnchors(min, max);
    }
}

void Slider::setFromPointer(glm::vec2 screenPoint) {
    auto node = ControlTree::node(object());
    auto* rect = object().getComponent<RectTransform>();
    if (!node || !rect)
        return;
    Rect area = rect->rect();
    int along = axis();
    float length = area.size()[along];
    if (length <= 0)
        return;
    // area.min is taken off because the local origin need not be at the rectangle's edge. On a
    // slider from -100 to 100, a point at 50 gives 150 / 200 = 0.75, or 0.25 when reversed; for
    // values 0 to 10 that is 7.5 or 2.5. Points beyond the ends count as the ends.
    float share =
        std::clamp((ControlTree::screenToLocal(*node, screenPoint)[along] - area.min[along]) / length, 0.f, 1.f);
    if (reversed())
        share = 1 - share;
    setValue(mMin + share * (mMax - mMin));
}

void Slider::onPointerDown(const PointerEvent& event) {
    // The base counts the press and shows it but returns no verdict, so usable() is asked again
    // before the value jumps to the finger.
    Selectable::onPointerDown(event);
    if (usable())
        setFromPointer(event.position);
}

void Slider::onDrag(const PointerEvent& event) {
    if (usable())
        setFromPointer(event.position);
}

} // namespace vorthane
