/*
 * Binds component types to the names by which files refer to them.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Registry.h"

namespace vorthane {

// The strings are independent of the class names: a class can be renamed freely, but a changed
// string no longer matches files that use the old one.
void registerRenderComponents() {
    Registry::component<Camera>("Camera");
    Registry::component<Light>("Light");
    Registry::component<MeshRenderer>("MeshRenderer");
    Registry::component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Registry::component<ParticleSystem>("ParticleSystem");
    Registry::component<RenderSettings>("RenderSettings");
}

} // namespace vorthane
