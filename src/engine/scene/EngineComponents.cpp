#include "engine/scene/EngineComponents.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
}

} // namespace vorthane
