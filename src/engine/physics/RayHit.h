#pragma once

#include <glm/glm.hpp>

namespace vorthane {

class Collider;

/// Where a ray met a collider. The collider stays readable until the end of the frame.
struct RayHit {
    Collider* collider = nullptr;
    glm::vec3 point{0};
    glm::vec3 normal{0};
    float distance = 0;
};

} // namespace vorthane
