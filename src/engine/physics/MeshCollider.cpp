#include "engine/physics/MeshCollider.h"

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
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
    if (const MeshRenderer* renderer = object().getComponent<MeshRenderer>(); renderer && renderer->mesh())
        setMesh(renderer->mesh()->positions, renderer->mesh()->indices);
}

void MeshCollider::describe(Fields& fields) {
    Collider::describe(fields);
    fields.field("convex", mConvex);
}

} // namespace vorthane
