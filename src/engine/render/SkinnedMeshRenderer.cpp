#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Models.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void SkinnedMeshRenderer::setSkin(std::vector<Handle<Object>> bones, std::vector<glm::mat4> inverseBind) {
    mBones = std::move(bones);
    mInverseBind = std::move(inverseBind);
    mInverseBind.resize(mBones.size(), glm::mat4(1));
    mPoseFrame = -1;
}

void SkinnedMeshRenderer::updatePose() {
    const int64_t frame = Time::get().frameCount;
    if (frame == mPoseFrame && mPose.size() == std::min(mBones.size(), MaxBones))
        return;
    mPoseFrame = frame;
    mPose.resize(std::min(mBones.size(), MaxBones));
    for (size_t i = 0; i < mPose.size(); ++i) {
        Object* bone = mBones[i].get();
        mPose[i] = (bone ? bone->transform().localToWorld() : transform().localToWorld()) * mInverseBind[i];
    }
}

Bounds SkinnedMeshRenderer::worldBounds() const {
    if (!mMesh)
        return {transform().position(), {}};
    // The bound mesh's box, around the root bone and generous enough for any pose of the clips.
    Object* root = rootBone.get();
    const glm::vec3 centre = root ? root->transform().position() : transform().position();
    const glm::vec3 scale = glm::abs(transform().lossyScale());
    const float reach = glm::length(mMesh->bounds().extents * scale) + glm::length(mMesh->bounds().center * scale);
    return {centre, glm::vec3(reach)};
}

void SkinnedMeshRenderer::collect(const CameraFacing&, std::vector<DrawItem>& items) {
    if (!mMesh || mMaterials.empty() || mBones.empty())
        return;
    updatePose();
    for (size_t i = 0; i < mMesh->subMeshes.size(); ++i) {
        DrawItem item{mMesh.get(), static_cast<uint32_t>(i), mMaterials[std::min(i, mMaterials.size() - 1)].get(),
                      transform().localToWorld()};
        item.bones = mPose;
        items.push_back(item);
    }
}

void SkinnedMeshRenderer::describe(Fields& fields) {
    MeshRenderer::describe(fields);
    fields.list("bones", mBones);
    fields.ref("rootBone", rootBone);
    fields.field("skin", mSkin);
    if (fields.reading()) {
        mInverseBind = Models::inverseBind(mMeshPath, mSkin);
        mInverseBind.resize(mBones.size(), glm::mat4(1));
        mPoseFrame = -1;
    }
}

} // namespace vorthane
