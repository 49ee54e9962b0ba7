#include "engine/scene/EngineComponents.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/controls/RegisterControls.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Models.h"
#include "engine/render/RenderComponents.h"
#include "engine/scene/Prototype.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
    registerRenderComponents();
    registerControlComponents();
    registerPhysicsComponents();
    registerAnimationComponents();
    registerAudioComponents();
    // Scene and template files include models by their "model" key.
    Prototype::setModelMaker([](std::string_view path, Transform& parent) { instantiateModel(path, &parent); });
}

} // namespace vorthane
