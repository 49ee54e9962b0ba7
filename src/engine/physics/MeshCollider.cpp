#include "engine/physics/MeshCollider.h"

#include "engine/physics/CollisionMeshSource.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void MeshCollider::setConvex(bool convex) {
    if (convex == mConvex)
        return;
    mConvex = convex;
    shapeChanged();
}

void MeshCollider::setMesh(std::span<const glm::vec3> vertices, std::span<const uint32_t> indices) {
    mVertices.assign(vertices.begin(), vertices.end());
    mIndices.assign(indices.begin(), indices.end());
    shapeChanged();
}

void MeshCollider::onCreate() {
    // A collider placed without triangles of its own takes those of the mesh drawn on its object.
    if (!mVertices.empty())
        return;
    for (const auto& component : object().components())
        if (const auto* source = dynamic_cast<const CollisionMeshSource*>(component.get())) {
            source->collisionMesh(mVertices, mIndices);
            shapeChanged();
            return;
        }
}

void MeshCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.field("convex", mConvex);
}

} // namespace vorthane
