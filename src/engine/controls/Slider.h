#pragma once

#include "engine/controls/ControlEvent.h"
#include "engine/controls/Selectable.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class RectTransform;

/// A value between two ends that a finger sets by pressing or dragging along the control. The fill rectangle
/// stretches to the value and the handle stands at it.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() { setPressedScale(1); }

    float value() const { return mValue; }
    /// Clamped to the ends (and rounded for a whole-number slider); tells the listeners when it changes.
    void setValue(float value);
    void setValueQuietly(float value);
    float minValue() const { return mMin; }
    float maxValue() const { return mMax; }
    /// The value as a share of the range, 0 to 1.
    float normalizedValue() const;

    ControlEvent<float> onValueChanged;

    uint8_t pointerTakes() const override { return Presses | Drags; }
    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void describe(Fields& fields) override;
    void onCreate() override { showValue(); }

private:
    void apply(float value, bool tell);
    void setFromPointer(glm::vec2 screenPoint);
    void showValue();
    int axis() const { return mDirection == Direction::LeftToRight || mDirection == Direction::RightToLeft ? 0 : 1; }
    bool reversed() const { return mDirection == Direction::RightToLeft || mDirection == Direction::TopToBottom; }

    float mValue = 0;
    float mMin = 0;
    float mMax = 1;
    bool mWholeNumbers = false;
    Direction mDirection = Direction::LeftToRight;
    Handle<RectTransform> mFill;
    Handle<RectTransform> mHandle;
};

} // namespace vorthane
