#include "engine/scene/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/controls/RegisterControls.h"
#include "engine/render/RenderComponents.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
    registerRenderComponents();
    registerControlComponents();
    registerAudioComponents();
}

} // namespace vorthane
