#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

class Light;

/// The light of a bullet's hit, fading over 15 steps.
class HitEffect : public Component {
public:
    void onStart() override;
    void onStep() override;

private:
    float mIntencity = 35;
    int mFrame = 0;
    int mTotalFrame = 15;
    Light* mLight = nullptr;
};

} // namespace vorthane
