/*
 * Turns presses, the interactable flag and the canvas groups above into one look: a tint on the
 * target graphic and a shrunken scale while pressed. Pointer events and setInteractable change
 * mPressCount or mInteractable and then call refreshLook, which works out the state anew. Locks
 * from above send no event here, so onLateFrame compares usable() with mWasUsable, the answer
 * refreshLook last drew.
 */
#include "engine/controls/Selectable.h"

#include "engine/controls/CanvasGroup.h"
#include "engine/controls/FindComponent.h"
#include "engine/controls/Graphic.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void Selectable::describeSelectable(Fields& fields) {
    fields.field("interactable", mInteractable);
    fields.ref("targetGraphic", mTargetGraphic);
    fields.color("normalColor", mNormalColor);
    fields.color("pressedColor", mPressedColor);
    fields.color("disabledColor", mDisabledColor);
    fields.field("pressedScale", mPressedScale);
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* own = mTargetGraphic.get())
        return own;
    return object().getComponent<Graphic>();
}

// Dropping the presses keeps a control that is enabled again from looking held. The finger's later
// release does no harm, as onPointerUp stops at 0.
void Selectable::setInteractable(bool interactable) {
    mInteractable = interactable;
    if (!interactable)
        mPressCount = 0;
    refreshLook();
}

// Walks from this object to the root; one active group with interactable off is enough to lock the
// control, while a disabled group is passed over.
bool Selectable::usable() const {
    if (!mInteractable)
        return false;
    for (const Object* at = &object(); at; at = at->parentObject()) {
        if (auto* group = findExact<CanvasGroup>(*at); group && group->isActiveAndEnabled() && !group->interactable)
            return false;
    }
    return true;
}

void Selectable::onPointerDown(const PointerEvent&) {
    if (!usable())
        return;
    // A count rather than a flag: with two fingers down, lifting one leaves 1 and the control
    // still looks pressed.
    ++mPressCount;
    refreshLook();
}

void Selectable::onPointerUp(const PointerEvent&) {
    if (mPressCount > 0)
        --mPressCount;
    refreshLook();
}

void Selectable::onDisable() {
    // Cleared before the refresh, which gives the scale back only when nothing is pressed.
    mPressCount = 0;
    refreshLook();
}

void Selectable::onLateFrame() {
    // A canvas group above may have locked or freed the control since it was last drawn.
    bool nowUsable = usable();
    if (nowUsable != mWasUsable)
        refreshLook();
}

void Selectable::restoreScale() {
    if (mScaled) {
        transform().setLocalScale(mRestScale);
        mScaled = false;
    }
}

void Selectable::refreshLook() {
    bool nowUsable = usable();
    mWasUsable = nowUsable;
    bool isPressed = nowUsable && mPressCount > 0;
    if (Graphic* graphic = targetGraphic())
        graphic->setTransitionTint(!nowUsable ? mDisabledColor : isPressed ? mPressedColor : mNormalColor);
    // mScaled lets the shrink happen once per press. Without it a second finger would record the
    // shrunken scale as the rest scale, and 0.95 would become 0.9025.
    if (isPressed && !mScaled && mPressedScale != 1) {
        mRestScale = transform().localScale();
        transform().setLocalScale(mRestScale * glm::vec3(mPressedScale, mPressedScale, 1));
        mScaled = true;
    } else if (!isPressed) {
        restoreScale();
    }
}

} // namespace vorthane
