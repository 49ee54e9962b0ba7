#pragma once

#include <array>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace vorthane {

/// The six planes of a camera's view, for throwing out what it cannot see.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection) {
        const glm::mat4 m = glm::transpose(viewProjection);
        mPlanes = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
        for (glm::vec4& plane : mPlanes)
            plane /= glm::length(glm::vec3(plane));
    }

    /// False only when the box lies wholly outside one plane.
    bool intersects(const Bounds& box) const {
        for (const glm::vec4& plane : mPlanes) {
            const glm::vec3 n(plane);
            const float radius = glm::dot(glm::abs(n), box.extents);
            if (glm::dot(n, box.center) + plane.w < -radius)
                return false;
        }
        return true;
    }

private:
    std::array<glm::vec4, 6> mPlanes;
};

} // namespace vorthane
