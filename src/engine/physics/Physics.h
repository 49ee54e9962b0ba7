#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RayHit.h"

namespace vorthane {

/// The game's questions to the physics world, and its one world-wide setting.
class Physics {
public:
    static constexpr uint32_t allLayers = ~0u;

    /// The nearest collider that the ray meets within `maxDistance`, triggers included, on the layers of the mask.
    static std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                         uint32_t layerMask = allLayers);
    /// Every collider that the ray meets, nearest first.
    static std::vector<RayHit> raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                          uint32_t layerMask = allLayers);
    /// The same into a list that the caller keeps, so that a shot allocates nothing.
    static void raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                           std::vector<RayHit>& hits);

    static glm::vec3 gravity();
    static void setGravity(glm::vec3 gravity);
};

} // namespace vorthane
