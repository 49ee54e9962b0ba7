#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace vorthane {

/// Triangles with their vertex data, kept in memory and uploaded to the card when first drawn (and after a change).
/// A mesh has one or more sub-meshes, each drawn with its own material.
class Mesh {
public:
    struct SubMesh {
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    explicit Mesh(std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return mName; }

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    /// Vertex colours, with the baked light and gradients of the art; white when empty.
    std::vector<glm::vec4> colors;
    std::vector<glm::vec2> uvs;
    /// For skinned meshes: four bone indices and weights a vertex, which SkinnedMeshRenderer bends by.
    std::vector<glm::u16vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;

    /// Call after changing the arrays: fixes the bounds and uploads again before the next draw.
    void changed();
    /// One sub-mesh over all indices when none was given, and bounds around the positions.
    void finish();
    const Bounds& bounds() const { return mBounds; }
    size_t triangleCount() const { return indices.size() / 3; }
    bool skinned() const { return !joints.empty(); }

    /// Binds its vertex array, uploading first when needed. For the renderer.
    void bind();

private:
    void upload();

    std::string mName;
    Bounds mBounds;
    bool mDirty = true;
    uint32_t mVertexArray = 0;
    uint32_t mVertexBuffer = 0;
    uint32_t mIndexBuffer = 0;
    uint32_t mGeneration = 0;
};

} // namespace vorthane
