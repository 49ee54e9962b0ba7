#include "engine/scene/EngineComponents.h"

#include "engine/controls/RegisterControls.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
    registerControlComponents();
}

} // namespace vorthane
