#include "engine/scene/EngineComponents.h"

#include "engine/controls/RegisterControls.h"
#include "engine/render/RenderComponents.h"

namespace vorthane {

void registerEngineComponents() {
    // Each folder of the engine adds its own registration here.
    registerRenderComponents();
    registerControlComponents();
}

} // namespace vorthane
