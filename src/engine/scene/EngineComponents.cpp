#include "engine/scene/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/controls/RegisterControls.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
    registerPhysicsComponents();
    registerAnimationComponents();
    registerControlComponents();
}

} // namespace vorthane
