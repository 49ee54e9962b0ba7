#pragma once

#include "engine/scene/System.h"

namespace vorthane {

/// The animators' turn in each frame: after the frame handlers, routines and tweens, before the late handlers.
class AnimationSystem : public System {
public:
    void animate(float seconds) override;
};

} // namespace vorthane
