#pragma once

#include "engine/scene/Component.h"

namespace vorthane {

class Light;

/// The muzzle flash at a gun's fire spot: switched on by each shot, it flickers and fades.
class MuzzleFlash : public Component {
public:
    void onStart() override;
    void onStep() override;
    void On(int steps);

private:
    void roll();
    int mFrameCountdown = 0;
    Light* mLight = nullptr;
    bool mStarted = false;
};

} // namespace vorthane
