/*
 * Lights a hit at 35 and multiplies that by 0.8 each step, so 28, then 22.4, until the sixteenth
 * step destroys the object.
 */
#include "battle/effects/HitEffect.h"

#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void HitEffect::onStart() {
    mLight = object().getComponentInChildren<Light>(true);
    mIntencity = 35;
    mTotalFrame = 15;
    if (mLight)
        mLight->intensity = mIntencity;
}

void HitEffect::onStep() {
    if (mFrame < mTotalFrame) {
        mIntencity *= 0.8f;
        if (mLight)
            mLight->intensity = mIntencity;
    } else
        destroy(object());
    ++mFrame;
}

} // namespace vorthane
