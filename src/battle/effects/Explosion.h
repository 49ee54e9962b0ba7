#pragma once

#include "battle/effects/FadingLight.h"
#include "engine/scene/Component.h"

namespace vorthane {

/// An explosion's object: it removes itself after 12 physics steps.
class Explosion : public Component {
public:
    void onStep() override;

private:
    int mFrame = 0;
};

/// The flash of an explosion: a point light that dims evenly to nothing over 12 steps.
class ExplosionArea : public FadingLight {
public:
    ExplosionArea() : FadingLight(50, 12) {}
    void onCreate() override;
    void SetLightRange(float range);

private:
    float fadedIntensity() const override { return 50.0f * float(mTotalFrame - mFrame) / float(mTotalFrame); }
};

} // namespace vorthane
