/*
 * Reads a baked binary glTF file back into plain numbers and matrices, so that tests can check
 * geometry and animation by where vertices end up. Accessors are copied out of the loaded model's
 * buffers; a pose taken from one animation key maps node indices to local matrices, which are then
 * chained into world matrices and applied to the skinned vertices. The model is loaded once, in
 * the constructor, and only read afterwards.
 */
#include "bake/BakedFile.h"

#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

namespace vorthane::bake::test {

TemporaryFolder::TemporaryFolder() {
    std::random_device random;
    mPath = std::filesystem::temp_directory_path() / ("vorthane-bake-" + std::to_string(random()));
    std::filesystem::create_directories(mPath);
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal is reported there instead of thrown, since an exception
    // leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

void TemporaryFolder::write(const std::filesystem::path& relative, const std::string& text) const {
    std::filesystem::create_directories((mPath / relative).parent_path());
    std::ofstream(mPath / relative, std::ios::binary) << text;
}

BakedFile::BakedFile(const std::filesystem::path& file) : mModel(std::make_unique<tinygltf::Model>()) {
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    if (!loader.LoadBinaryFromFile(mModel.get(), &error, &warning, file.string()))
        throw std::runtime_error(file.string() + ": " + error);
}

BakedFile::~BakedFile() = default;

int BakedFile::node(const std::string& name) const {
    for (size_t index = 0; index < mModel->nodes.size(); ++index)
        if (mModel->nodes[index].name == name)
            return static_cast<int>(index);
    // No node has this name; where several share it, the first in file order has won.
    return -1;
}

namespace {

// Copies an accessor's values out as one flat list. T must match the stored component type and the
// values must lie tightly packed, because neither the type nor a stride is looked at. A missing
// index, -1 included, makes at() throw.
template <typename T>
std::vector<T> read(const tinygltf::Model& model, int index, size_t components) {
    const tinygltf::Accessor& accessor = model.accessors.at(static_cast<size_t>(index));
    const tinygltf::BufferView& view = model.bufferViews.at(static_cast<size_t>(accessor.bufferView));
    const uint8_t* data =
        model.buffers.at(static_cast<size_t>(view.buffer)).data.data() + view.byteOffset + accessor.byteOffset;
    // For 24 positions of 3 floats this is 72 values, so 288 bytes are copied.
    std::vector<T> values(accessor.count * components);
    std::memcpy(values.data(), data, values.size() * sizeof(T));
    return values;
}

size_t components(const tinygltf::Accessor& accessor) {
    return static_cast<size_t>(tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor.type)));
}

} // namespace

std::vector<float> BakedFile::floats(int accessor) const {
    return read<float>(*mModel, accessor, components(mModel->accessors.at(static_cast<size_t>(accessor))));
}

std::vector<uint8_t> BakedFile::bytes(int accessor) const {
    return read<uint8_t>(*mModel, accessor, components(mModel->accessors.at(static_cast<size_t>(accessor))));
}

std::vector<uint32_t> BakedFile::indices(int accessor) const {
    const tinygltf::Accessor& info = mModel->accessors.at(static_cast<size_t>(accessor));
    // Short indices are widened so that callers handle one type; every other component type is
    // read as 32-bit.
    if (info.componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
        const std::vector<uint16_t> shorts = read<uint16_t>(*mModel, accessor, 1);
        return {shorts.begin(), shorts.end()};
    }
    return read<uint32_t>(*mModel, accessor, 1);
}

namespace {

/// A node's rest pose as translation, rotation and scale.
struct Rest {
    glm::vec3 translation{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};

    // A part that the file leaves out has an empty list and keeps its identity default. A node
    // given as a single matrix is not covered.
    explicit Rest(const tinygltf::Node& node) {
        if (node.translation.size() == 3)
            translation = glm::vec3(node.translation[0], node.translation[1], node.translation[2]);
        // glTF stores x, y, z, w while this constructor takes w first: the stored 0, 0, 0, 1
        // becomes the identity.
        if (node.rotation.size() == 4)
            rotation = glm::quat(static_cast<float>(node.rotation[3]), static_cast<float>(node.rotation[0]),
                                 static_cast<float>(node.rotation[1]), static_cast<float>(node.rotation[2]));
        if (node.scale.size() == 3)
            scale = glm::vec3(node.scale[0], node.scale[1], node.scale[2]);
    }

    glm::mat4 matrix() const {
        // Scale acts first and translation last: with scale 2 and translation (0, 3, 0), the point
        // (1, 0, 0) lands at (2, 3, 0).
        return glm::translate(glm::mat4(1), translation) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), scale);
    }
};

} // namespace

// A matrix in the pose replaces the node's whole local transform; nodes without one keep their
// rest pose.
std::vector<glm::mat4> BakedFile::world(const std::map<int, glm::mat4>& pose) const {
    std::vector<glm::mat4> world(mModel->nodes.size());
    std::vector<int> parent(mModel->nodes.size(), -1);
    for (size_t index = 0; index < mModel->nodes.size(); ++index)
        for (int child : mModel->nodes[index].children)
            parent[static_cast<size_t>(child)] = static_cast<int>(index);
    // Parents are written before their children.
    for (size_t index = 0; index < world.size(); ++index) {
        const auto posed = pose.find(static_cast<int>(index));
        const glm::mat4 local = posed == pose.end() ? Rest(mModel->nodes[index]).matrix() : posed->second;
        world[index] = parent[index] < 0 ? local : world[static_cast<size_t>(parent[index])] * local;
    }
    return world;
}

// The key counts entries in each channel's output, not seconds, and every channel must have that
// many. Starting from the rest poses keeps whatever the first animation leaves unmoved.
std::map<int, glm::mat4> BakedFile::pose(size_t key) const {
    std::vector<Rest> poses;
    for (const tinygltf::Node& node : mModel->nodes)
        poses.emplace_back(node);
    const tinygltf::Animation& animation = mModel->animations.at(0);
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        const std::vector<float> values = floats(animation.samplers.at(static_cast<size_t>(channel.sampler)).output);
        Rest& rest = poses.at(static_cast<size_t>(channel.target_node));
        // Rotations take four floats a key, so key 2 starts at float 8 and has its w at float 11.
        if (channel.target_path == "rotation")
            rest.rotation = glm::quat(values[key * 4 + 3], values[key * 4], values[key * 4 + 1], values[key * 4 + 2]);
        else if (channel.target_path == "translation")
            rest.translation = glm::make_vec3(&values[key * 3]);
        else
            rest.scale = glm::make_vec3(&values[key * 3]);
    }
    std::map<int, glm::mat4> pose;
    for (size_t index = 0; index < poses.size(); ++index)
        pose[static_cast<int>(index)] = poses[index].matrix();
    return pose;
}

// Expects node 0 to hold both the mesh and the skin, and places the vertices of the first
// primitive alone.
std::vector<glm::vec3> BakedFile::skinned(const std::map<int, glm::mat4>& pose) const {
    const tinygltf::Node& holder = mModel->nodes.at(0);
    const tinygltf::Primitive& primitive = mModel->meshes.at(static_cast<size_t>(holder.mesh)).primitives.at(0);
    const tinygltf::Skin& skin = mModel->skins.at(static_cast<size_t>(holder.skin));
    const std::vector<float> positions = floats(primitive.attributes.at("POSITION"));
    const std::vector<uint8_t> joints = bytes(primitive.attributes.at("JOINTS_0"));
    const std::vector<float> inverseBinds = floats(skin.inverseBindMatrices);
    const std::vector<glm::mat4> world = this->world(pose);
    std::vector<glm::vec3> placed;
    for (size_t vertex = 0; vertex < positions.size() / 3; ++vertex) {
        // Four joints are stored per vertex, so vertex 5 starts at byte 20. The first is taken at
        // full weight, which suits vertices bound to a single joint.
        const size_t joint = joints[vertex * 4];
        const glm::mat4 bind = glm::make_mat4(&inverseBinds[joint * 16]);
        const glm::vec4 p(positions[vertex * 3], positions[vertex * 3 + 1], positions[vertex * 3 + 2], 1);
        // The inverse bind matrix carries the vertex into its joint's space and the joint's world
        // matrix carries it out again, posed. The stored joint number indexes the skin's list,
        // which in turn gives the node.
        placed.emplace_back(world[static_cast<size_t>(skin.joints[joint])] * bind * p);
    }
    return placed;
}

} // namespace vorthane::bake::test
