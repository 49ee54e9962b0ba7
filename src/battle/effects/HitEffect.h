#pragma once

#include "battle/effects/FadingLight.h"

namespace vorthane {

/// The light of a bullet's hit, losing a fifth of its brightness each step for 15 steps.
class HitEffect : public FadingLight {
public:
    HitEffect() : FadingLight(35, 15) {}
    void onStart() override { takeLight(); }

private:
    float fadedIntensity() const override { return mIntencity * 0.8f; }
};

} // namespace vorthane
