#pragma once

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"

namespace vorthane {

/// Draws a mesh bent by a skeleton: each vertex follows up to four bone objects by weight.
///
/// The bending is done on the processor, once a frame, into a plain mesh of world positions. A software renderer
/// shades vertices in lanes, and a bone matrix picked per vertex breaks the lanes apart; bent beforehand, bodies draw
/// as plain meshes do, and their bounds for culling come out exact.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The most bones a skin may have.
    static constexpr size_t MaxBones = 255;

    SkinnedMeshRenderer();
    ~SkinnedMeshRenderer() override;

    /// The bones in the order of the mesh's joint indices, with the inverse of each one's pose when bound, and which
    /// skin of its model that is (so that a clone finds the same).
    void setSkin(std::vector<Handle<Object>> bones, std::vector<glm::mat4> inverseBind, int skinIndex = 0);
    const std::vector<Handle<Object>>& bones() const { return mBones; }
    Handle<Object> rootBone;

    Bounds worldBounds() const override;
    void collect(const CameraFacing& camera, std::vector<DrawItem>& items) override;
    void describe(Fields& fields) override;

private:
    /// Bends the mesh into the pose of this frame, once a frame.
    void bend() const;

    std::vector<Handle<Object>> mBones;
    std::vector<glm::mat4> mInverseBind;
    mutable std::vector<glm::mat4> mPose;
    mutable std::unique_ptr<Mesh> mBent;
    mutable int64_t mBentFrame = -1;
    mutable const Mesh* mBentFrom = nullptr;
    /// Which skin of the model, for files.
    int mSkin = 0;
};

} // namespace vorthane
