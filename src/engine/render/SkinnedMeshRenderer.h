#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"

namespace vorthane {

/// Draws a mesh bent by a skeleton: each vertex follows up to four bone objects by weight.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// The most bones a skin may have.
    static constexpr size_t MaxBones = 48;

    /// The bones in the order of the mesh's joint indices, with the inverse of each one's pose when bound.
    void setSkin(std::vector<Handle<Object>> bones, std::vector<glm::mat4> inverseBind);
    const std::vector<Handle<Object>>& bones() const { return mBones; }
    Handle<Object> rootBone;

    Bounds worldBounds() const override;
    void collect(const CameraFacing& camera, std::vector<DrawItem>& items) override;
    void describe(Fields& fields) override;

private:
    void updatePose();

    std::vector<Handle<Object>> mBones;
    std::vector<glm::mat4> mInverseBind;
    std::vector<glm::mat4> mPose;
    int64_t mPoseFrame = -1;
    /// Which skin of the model, for files.
    int mSkin = 0;
};

} // namespace vorthane
