#pragma once

#include <memory>
#include <string>

#include "engine/render/RenderComponent.h"

namespace vorthane {

class Mesh;

/// Draws a mesh at its object's pose, a material a sub-mesh. Files name the mesh as "Models/Barrel#Body" (a mesh of a
/// model) or "Builtin/Quad" and "Builtin/Cube"; without materials of its own it takes the model's.
class MeshRenderer : public RenderComponent {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mMesh; }
    void setMesh(std::shared_ptr<Mesh> mesh, std::string reference = {});

    Bounds worldBounds() const override;
    void collect(const CameraFacing& camera, std::vector<DrawItem>& items) override;
    void describe(Fields& fields) override;

protected:
    /// Reads the mesh reference and, when the file gave no materials, takes the model's.
    void resolveMesh();

    std::shared_ptr<Mesh> mMesh;
    std::string mMeshPath;
};

} // namespace vorthane
