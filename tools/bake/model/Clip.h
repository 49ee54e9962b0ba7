#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "bake/model/Model.h"

namespace vorthane::bake {

/// A clip sampled for its rig: the key times, and for each bone the local rotation (and where asked the position
/// and scale) at each of those times, in the game's space.
struct SampledClip {
    enum class Interpolation { Linear, Step };
    std::string name;
    bool loop = false;
    Interpolation interpolation = Interpolation::Linear;
    std::vector<float> times;
    std::map<int, std::vector<glm::quat>> rotations;
    std::map<int, std::vector<glm::vec3>> positions;
    std::map<int, std::vector<glm::vec3>> scales;
};

/// Reads a clip's key poses and samples them against the rest pose of its rig. Every bone of the rig gets a
/// rotation track, so that a clip sets the whole pose; positions and scales only where a key gives them.
SampledClip readClip(const std::string& text, const std::filesystem::path& file, const Model& rig);

} // namespace vorthane::bake
