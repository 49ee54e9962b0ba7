#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Value.h"

namespace vorthane {

class Material;
class Mesh;

/// A model read from a .glb file, in the engine's own space (left-handed, +z forward): the tree of nodes, their meshes
/// and materials, skins and clips. Objects made from it share its meshes and materials.
class ModelPrototype {
public:
    struct Node {
        std::string name;
        int parent = -1;
        std::vector<int> children;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
        int mesh = -1;
        int skin = -1;
        /// The node's glTF extras (null when none): components to add.
        Value extras;
    };
    struct MeshEntry {
        std::shared_ptr<Mesh> mesh;
        /// One a sub-mesh: from the glTF material's colour, or as its extras say: {"material": "Materials/Stage"} (a
        /// shared material file), or {"shader": "Custom/Scan", "floats": {"_ScanLineZ": 100}}.
        std::vector<std::shared_ptr<Material>> materials;
    };
    struct Skin {
        std::vector<int> joints;
        std::vector<glm::mat4> inverseBind;
        int skeleton = -1;
    };
    /// A clip's keys by node, converted like the nodes; rotations as quaternions (x, y, z, w), the rest in xyz.
    struct Channel {
        enum class Path { Position, Rotation, Scale } path = Path::Position;
        int node = -1;
        /// The node's name: clips of a rig move any model of it by bone name.
        std::string nodeName;
        bool step = false;
        std::vector<float> times;
        std::vector<glm::vec4> values;
    };
    struct Clip {
        std::string name;
        float duration = 0;
        /// From the clip's extras: it repeats, or else holds its last pose.
        bool loop = false;
        std::vector<Channel> channels;
    };

    /// Reads a .glb (or .gltf text with embedded buffers). Nothing, with the reason in `error`, when it is broken.
    static std::shared_ptr<ModelPrototype> parse(std::span<const uint8_t> bytes, std::string name, std::string* error);

    const std::string& name() const { return mName; }
    const std::vector<Node>& nodes() const { return mNodes; }
    /// The nodes of its scene that have no parent.
    const std::vector<int>& roots() const { return mRoots; }
    const std::vector<MeshEntry>& meshes() const { return mMeshes; }
    const std::vector<Skin>& skins() const { return mSkins; }
    const std::vector<Clip>& clips() const { return mClips; }
    const Clip* findClip(std::string_view name) const;

private:
    std::string mName;
    std::vector<Node> mNodes;
    std::vector<int> mRoots;
    std::vector<MeshEntry> mMeshes;
    std::vector<Skin> mSkins;
    std::vector<Clip> mClips;
};

} // namespace vorthane
