/*
 * Passes each frame's seconds on to the animators' shared update.
 */
#include "engine/animation/AnimationSystem.h"

#include "engine/animation/Animator.h"

namespace vorthane {

void AnimationSystem::animate(float seconds) {
    Animator::updateAll(seconds);
}

} // namespace vorthane
