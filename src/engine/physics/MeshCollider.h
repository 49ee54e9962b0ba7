#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace vorthane {

/// A shape made of a mesh's triangles: its own, or else those of the mesh drawn on its object. A convex one, and any
/// one on a body, is the hull of the vertices; a concave one suits the stage, which stands still.
class MeshCollider : public Collider {
public:
    Shape shape() const override { return Shape::Mesh; }

    bool convex() const { return mConvex; }
    void setConvex(bool convex);

    /// Positions in the object's own space, and three indices a triangle.
    void setMesh(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices);
    std::span<const glm::vec3> vertices() const { return mVertices; }
    std::span<const uint32_t> indices() const { return mIndices; }

protected:
    void onCreate() override;
    void describe(Fields& fields) override;

private:
    bool mConvex = false;
    std::vector<glm::vec3> mVertices;
    std::vector<uint32_t> mIndices;
};

} // namespace vorthane
