#pragma once

#include <glm/vec2.hpp>

#include "engine/controls/ControlEvent.h"
#include "engine/controls/PointerEvents.h"
#include "engine/controls/ScrollMotion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class RectTransform;

/// A window onto content larger than itself: dragged by a finger, flung with inertia, pulled springily past its
/// ends, turned by the mouse wheel, and clipped to its viewport.
class ScrollView : public Component, public PointerEvents {
public:
    RectTransform* content() const { return mContent.get(); }
    void setContent(RectTransform* content) { mContent = content; }
    /// The clipping window; the scroll view's own rectangle unless set.
    RectTransform* viewport() const;

    /// Per axis, 0 to 1: x 0 shows the left end, y 1 the top.
    glm::vec2 normalizedPosition() const;
    void setNormalizedPosition(glm::vec2 position);
    void setHorizontalNormalizedPosition(float value);
    void setVerticalNormalizedPosition(float value);
    glm::vec2 velocity() const { return mMotion.velocity(); }
    const ScrollSettings& settings() const { return mMotion.settings; }

    /// The normalised position, whenever it changes: by a finger, the fling, the wheel, code, or content that grew.
    ControlEvent<glm::vec2> onValueChanged;

    uint8_t pointerTakes() const override { return Drags | Wheel; }
    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onScroll(const PointerEvent& event) override;

    void onCreate() override;
    void onDisable() override;
    void onLateFrame() override;
    void describe(Fields& fields) override;

private:
    /// Measures the content against the viewport, so the motion works in the viewport's units.
    bool updateBounds();
    glm::vec2 pointerInViewport(glm::vec2 screenPoint) const;
    void moveContent();
    void reportChange();

    Handle<RectTransform> mContent;
    Handle<RectTransform> mViewport;
    bool mClip = true;
    ScrollMotion mMotion;
    glm::vec2 mReported{-1};
};

} // namespace vorthane
