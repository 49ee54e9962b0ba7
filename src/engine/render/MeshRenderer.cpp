/*
 * Turns a mesh and its materials into one draw item a sub-mesh, placed by the object's transform.
 * Reading the fields also looks the mesh up by name through Models: a name that finds nothing
 * throws a FieldError, while an empty one leaves the mesh as it was.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Logging.h"
#include "engine/render/Mesh.h"
#include "engine/render/Models.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void MeshRenderer::setMesh(std::shared_ptr<Mesh> mesh, std::string reference) {
    mMesh = std::move(mesh);
    mMeshPath = std::move(reference);
}

Bounds MeshRenderer::worldBounds() const {
    return mMesh ? mMesh->bounds().transformed(transform().localToWorld()) : Bounds{transform().position(), {}};
}

void MeshRenderer::collect(const CameraFacing&, std::vector<DrawItem>& items) {
    if (!mMesh || mMaterials.empty())
        return;
    const glm::mat4& model = transform().localToWorld();
    // With fewer materials than sub-meshes the last one serves the rest: three sub-meshes with two
    // materials take 0, 1 and 1.
    for (size_t i = 0; i < mMesh->subMeshes.size(); ++i)
        items.push_back(
            {mMesh.get(), static_cast<uint32_t>(i), mMaterials[std::min(i, mMaterials.size() - 1)].get(), model});
}

void MeshRenderer::resolveMesh() {
    if (mMeshPath.empty())
        return;
    const Models::MeshRef found = Models::mesh(mMeshPath);
    if (!found.mesh)
        throw FieldError(fmt::format("there is no mesh {}", mMeshPath));
    mMesh = found.mesh;
    if (mMaterials.empty())
        setSharedMaterials(found.materials);
}

void MeshRenderer::describe(Fields& fields) {
    RenderComponent::describe(fields);
    fields.field("mesh", mMeshPath);
    if (fields.reading())
        resolveMesh();
}

} // namespace vorthane
