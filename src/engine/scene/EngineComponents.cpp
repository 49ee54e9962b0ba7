#include "engine/scene/EngineComponents.h"

#include "engine/audio/AudioSource.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
    registerAudioComponents();
}

} // namespace vorthane
