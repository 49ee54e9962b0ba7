/*
 * Holds the rest-pose matrices of the skeleton and the small rotation and name helpers used for
 * placing and mirroring parts.
 */
#include "bake/model/Model.h"

#include <glm/gtc/matrix_transform.hpp>

namespace vorthane::bake {

glm::mat4 Bone::local() const {
    return glm::translate(glm::mat4(1), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1), scale);
}

int Model::findBone(std::string_view wanted) const {
    for (size_t index = 0; index < bones.size(); ++index)
        if (bones[index].name == wanted)
            return static_cast<int>(index);
    return -1;
}

std::vector<glm::mat4> Model::restWorld() const {
    std::vector<glm::mat4> world(bones.size());
    for (size_t index = 0; index < bones.size(); ++index) {
        const Bone& bone = bones[index];
        // The parent's matrix is read from the vector still being filled, so a parent must stand
        // before its children in `bones`; ModelReader::read puts them in that order.
        world[index] = bone.parent < 0 ? bone.local() : world[static_cast<size_t>(bone.parent)] * bone.local();
    }
    return world;
}

glm::quat eulerDegrees(glm::vec3 degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    return y * x * z;
}

glm::quat mirrored(glm::quat rotation) {
    // A mirror across x keeps turns about x and reverses those about y and z: 30 degrees about y
    // becomes -30.
    return {rotation.w, rotation.x, -rotation.y, -rotation.z};
}

std::optional<std::string> otherSide(const std::string& name) {
    // "Left" is tried first, and its first occurrence is swapped: "HandLeft_2" gives
    // "HandRight_2".
    for (const auto& [from, to] : {std::pair{"Left", "Right"}, std::pair{"Right", "Left"}})
        if (const size_t at = name.find(from); at != std::string::npos)
            return name.substr(0, at) + to + name.substr(at + std::string_view(from).size());
    return std::nullopt;
}

} // namespace vorthane::bake
