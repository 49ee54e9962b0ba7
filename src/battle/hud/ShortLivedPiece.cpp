/*
 * Counts steps on timed interface pieces: one kind destroys its object once its time is up, the
 * other fades, hides itself and starts afresh when enabled.
 */
#include "battle/hud/ShortLivedPiece.h"

#include "engine/controls/Graphic.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void ShortLivedPiece::describe(Fields& fields) {
    fields.field("lifetime", mLifetime);
}

void ShortLivedPiece::onStep() {
    ++mFrame;
    if (mFrame > mLifetime)
        destroy(object());
}

void OverlayFlash::describe(Fields& fields) {
    fields.field("lifetime", mLifetime);
}

void OverlayFlash::onEnable() {
    mFrame = 0;
    setAlpha(1);
}

void OverlayFlash::onStep() {
    ++mFrame;
    // Leaving here also keeps a lifetime of 0 from reaching the division below; with 30, step 15
    // gives 0.5.
    if (mFrame >= mLifetime) {
        object().setActive(false);
        return;
    }
    setAlpha(1 - static_cast<float>(mFrame) / static_cast<float>(mLifetime));
}

void OverlayFlash::setAlpha(float alpha) {
    for (Graphic* graphic : object().getComponentsInChildren<Graphic>(true))
        graphic->setAlpha(alpha);
}

} // namespace vorthane
