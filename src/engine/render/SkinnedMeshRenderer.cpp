/*
 * Bends a skinned mesh on the processor and hands the result on as a plain mesh in world space.
 * Asking for bounds or for draw items both go through the same bending step, which does its work
 * at most once a frame for a given mesh and skin. So either may come first, and both see the same
 * pose.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/Models.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

SkinnedMeshRenderer::SkinnedMeshRenderer() = default;

// Destroying mBent needs the complete Mesh type, which is included here.
SkinnedMeshRenderer::~SkinnedMeshRenderer() = default;

// Keeps one inverse bind matrix per bone, filling with identity or cutting off the surplus, since
// bend() indexes both lists alike. Resetting the frame makes a new skin show even if this frame
// was already bent.
void SkinnedMeshRenderer::setSkin(std::vector<Handle<Object>> bones, std::vector<glm::mat4> inverseBind,
                                  int skinIndex) {
    mSkin = skinIndex;
    mBones = std::move(bones);
    mInverseBind = std::move(inverseBind);
    mInverseBind.resize(mBones.size(), glm::mat4(1));
    mBentFrame = -1;
}

void SkinnedMeshRenderer::bend() const {
    if (!mMesh || mBones.empty())
        return;
    const int64_t frame = Time::get().frameCount;
    if (frame == mBentFrame && mBentFrom == mMesh.get())
        return;
    mBentFrame = frame;
    const Mesh& source = *mMesh;
    if (!mBent || mBentFrom != mMesh.get()) {
        // What does not bend is copied once.
        mBent = std::make_unique<Mesh>(source.name() + " (bent)");
        mBent->colors = source.colors;
        mBent->uvs = source.uvs;
        mBent->indices = source.indices;
        mBent->subMeshes = source.subMeshes;
        mBentFrom = mMesh.get();
    }
    // Each matrix takes a vertex from the bind pose into its bone's space and on to the world. A
    // bone that has gone is replaced by this renderer's own transform.
    mPose.resize(std::min(mBones.size(), MaxBones));
    for (size_t i = 0; i < mPose.size(); ++i) {
        Object* bone = mBones[i].get();
        mPose[i] = (bone ? bone->transform().localToWorld() : transform().localToWorld()) * mInverseBind[i];
    }
    const size_t count = source.positions.size();
    mBent->positions.resize(count);
    mBent->normals.resize(count);
    // The pose is not empty here, as a skin without bones returned above. Joint indices are
    // clamped to it: with 20 bones, joint 25 follows bone 19.
    const size_t last = mPose.size() - 1;
    for (size_t v = 0; v < count; ++v) {
        const glm::u16vec4 joints = v < source.joints.size() ? source.joints[v] : glm::u16vec4(0);
        const glm::vec4 weights = v < source.weights.size() ? source.weights[v] : glm::vec4(1, 0, 0, 0);
        // Most vertices of jointed, low-poly bodies follow one bone alone.
        glm::mat4 m = mPose[std::min<size_t>(joints.x, last)];
        // Weights (0.75, 0.25, 0, 0) give 0.75 of the first matrix plus 0.25 of the second. The
        // sum is not normalised, so weights should add up to 1.
        if (weights.x < 1) {
            m *= weights.x;
            for (int k = 1; k < 4; ++k)
                if (weights[k] > 0)
                    m += mPose[std::min<size_t>(joints[k], last)] * weights[k];
        }
        mBent->positions[v] = glm::vec3(m * glm::vec4(source.positions[v], 1));
        mBent->normals[v] = glm::mat3(m) * (v < source.normals.size() ? source.normals[v] : glm::vec3(0, 1, 0));
    }
    mBent->changed();
}

// Before anything has been bent, this falls back to the renderer's own position.
Bounds SkinnedMeshRenderer::worldBounds() const {
    bend();
    return mBent ? mBent->bounds() : Bounds{transform().position(), {}};
}

// The guard covers all that bend() returns early on, so mBent exists below. The items point into
// it without owning it. Their matrix is identity because the positions are already in world space.
// Sub-meshes beyond the materials share the last one: with two materials, the third uses the
// second.
void SkinnedMeshRenderer::collect(const CameraFacing&, std::vector<DrawItem>& items) {
    if (!mMesh || mMaterials.empty() || mBones.empty())
        return;
    bend();
    for (size_t i = 0; i < mBent->subMeshes.size(); ++i)
        items.push_back({mBent.get(), static_cast<uint32_t>(i), mMaterials[std::min(i, mMaterials.size() - 1)].get(),
                         glm::mat4(1)});
}

void SkinnedMeshRenderer::describe(Fields& fields) {
    MeshRenderer::describe(fields);
    fields.list("bones", mBones);
    fields.ref("rootBone", rootBone);
    fields.field("skin", mSkin);
    // The inverse bind matrices are not stored but looked up again from the model, which needs the
    // skin index and bones read above.
    if (fields.reading()) {
        mInverseBind = Models::inverseBind(mMeshPath, mSkin);
        mInverseBind.resize(mBones.size(), glm::mat4(1));
        mBentFrame = -1;
    }
}

} // namespace vorthane
