#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace tinygltf {
class Model;
}

namespace vorthane::bake::test {

/// A folder of its own below the system's temporary one, removed with the object.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return mPath; }
    /// Writes a file below the folder, making its folders.
    void write(const std::filesystem::path& relative, const std::string& text) const;

private:
    std::filesystem::path mPath;
};

/// A baked .glb, read back, with what the tests ask of it: node names, its skin's joints, and posed vertices.
class BakedFile {
public:
    explicit BakedFile(const std::filesystem::path& file);
    ~BakedFile();

    const tinygltf::Model& gltf() const { return *mModel; }
    int node(const std::string& name) const;

    /// The floats of an accessor.
    std::vector<float> floats(int accessor) const;
    std::vector<uint32_t> indices(int accessor) const;
    std::vector<uint8_t> bytes(int accessor) const;

    /// Node transforms in the file's space, with local transforms given by node index where the pose has them.
    std::vector<glm::mat4> world(const std::map<int, glm::mat4>& pose = {}) const;
    /// The local transforms that the first animation gives at one of its key times.
    std::map<int, glm::mat4> pose(size_t key) const;
    /// The vertices of the skinned mesh on node 0, placed by the skin in the pose.
    std::vector<glm::vec3> skinned(const std::map<int, glm::mat4>& pose = {}) const;

private:
    std::unique_ptr<tinygltf::Model> mModel;
};

} // namespace vorthane::bake::test
