#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace vorthane {

/// The overlay that marks each shot fired in bullet time.
class BulletTimeShot : public Component {
public:
    void onCreate() override;
    void onStep() override;
    void Play();

private:
    Handle<Component> mAnimator;
    int mFrame = 0;
};

} // namespace vorthane
