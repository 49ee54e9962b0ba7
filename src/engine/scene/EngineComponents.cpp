#include "engine/scene/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsSystem.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
    registerPhysicsComponents();
    registerAnimationComponents();
}

} // namespace vorthane
