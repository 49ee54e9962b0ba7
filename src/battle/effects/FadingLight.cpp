/*
 * Drives a fading light whose curve the subclass supplies, destroying the object when the fade is
 * over.
 */
#include "battle/effects/FadingLight.h"

#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane {

void FadingLight::takeLight() {
    mLight = object().getComponentInChildren<Light>(true);
    if (mLight)
        mLight->intensity = mIntencity;
}

void FadingLight::onStep() {
    if (mFrame < mTotalFrame) {
        mIntencity = fadedIntensity();
        if (mLight)
            mLight->intensity = mIntencity;
    } else
        destroy(object());
    // Counted last, so the first step fades with `mFrame` at 0.
    ++mFrame;
}

} // namespace vorthane
