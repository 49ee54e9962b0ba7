#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

class Light;

/// An explosion's object: it removes itself after 12 physics steps.
class Explosion : public Component {
public:
    void onStep() override;

private:
    int mFrame = 0;
};

/// The flash of an explosion: a point light that fades over 12 steps.
class ExplosionArea : public Component {
public:
    void onCreate() override;
    void onStep() override;
    void SetLightRange(float range);

private:
    float mIntencity = 50;
    int mFrame = 0;
    int mTotalFrame = 12;
    Light* mLight = nullptr;
};

} // namespace vorthane
