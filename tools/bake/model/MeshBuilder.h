#pragma once

#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "bake/model/Model.h"

namespace vorthane::bake {

/// Vertex streams of one mesh, flat shaded: each face has corners of its own.
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec3> colors;
    /// The bone that holds each vertex, in a skinned mesh.
    std::vector<int> joints;
    std::vector<uint32_t> indices;
    /// Triangles of glowing shapes, drawn with the unlit material.
    std::vector<uint32_t> glowIndices;

    bool empty() const { return indices.empty() && glowIndices.empty(); }
};

/// A model's meshes: the main one, in the model's space, and one in each separate bone's own space.
struct ModelMeshes {
    MeshData main;
    std::map<int, MeshData> separate;
};

/// Builds every shape of a model in its rest pose, and bakes ambient occlusion and the ground-up gradient into
/// the vertex colours. All shapes occlude each other, whichever mesh they end up in.
ModelMeshes buildMeshes(const Model& model);

} // namespace vorthane::bake
