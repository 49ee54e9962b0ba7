#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/controls/PointerEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

class Graphic;

/// The base of the controls a finger presses: buttons, toggles, sliders. Every one shows that it is pressed, by
/// tinting its graphic and shrinking a little, and looks dimmed while it cannot be used.
class Selectable : public Component, public PointerEvents {
public:
    bool interactable() const { return mInteractable; }
    void setInteractable(bool interactable);
    /// Interactable itself and under no canvas group that locks it.
    bool usable() const;
    bool pressed() const { return mPressCount > 0; }

    Graphic* targetGraphic() const;

    uint8_t pointerTakes() const override { return Presses; }
    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onDisable() override;
    void onLateFrame() override;

protected:
    void describeSelectable(Fields& fields);
    /// 1 for controls whose geometry a finger reads, which must not shrink under it.
    void setPressedScale(float scale) { mPressedScale = scale; }
    /// Shows the state the control is in now.
    void refreshLook();

private:
    void restoreScale();

    bool mInteractable = true;
    Handle<Graphic> mTargetGraphic;
    glm::vec4 mNormalColor{1};
    glm::vec4 mPressedColor{0.78f, 0.78f, 0.78f, 1};
    glm::vec4 mDisabledColor{0.6f, 0.6f, 0.6f, 0.6f};
    float mPressedScale = 0.95f;
    int mPressCount = 0;
    bool mScaled = false;
    glm::vec3 mRestScale{1};
    bool mWasUsable = true;
};

} // namespace vorthane
