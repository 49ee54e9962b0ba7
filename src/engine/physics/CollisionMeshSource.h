#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace vorthane {

/// A component that can hand its triangles to a mesh collider on the same object, such as the one that draws them.
class CollisionMeshSource {
public:
    virtual ~CollisionMeshSource() = default;
    /// Positions in the object's own space, and three indices a triangle.
    virtual void collisionMesh(std::vector<glm::vec3>& vertices, std::vector<uint32_t>& indices) const = 0;
};

} // namespace vorthane
