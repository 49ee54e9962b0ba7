#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

class Light;

/// A light on the object or below it that fades over a number of physics steps, and then removes the object.
class FadingLight : public Component {
public:
    void onStep() override;

protected:
    FadingLight(float intensity, int steps) : mIntencity(intensity), mTotalFrame(steps) {}
    /// Finds the light and gives it the first intensity.
    void takeLight();
    /// The intensity for the step `mFrame` of the fade.
    virtual float fadedIntensity() const = 0;

    float mIntencity;
    int mFrame = 0;
    int mTotalFrame;
    Light* mLight = nullptr;
};

} // namespace vorthane
