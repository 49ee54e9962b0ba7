#include "engine/scene/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/controls/RegisterControls.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderComponents.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
    registerRenderComponents();
    registerControlComponents();
    registerPhysicsComponents();
    registerAnimationComponents();
    registerAudioComponents();
}

} // namespace vorthane
