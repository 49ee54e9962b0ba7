#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

namespace vorthane::bake {

/// Assembles a binary glTF file: the JSON document, and one buffer that its accessors point into.
///
/// The content is written in the game's space (+x right, +y up, +z forward, a left-handed space); glTF's is
/// right-handed with the same up and forward. The writer's `point`, `direction` and `rotation` turn one into the
/// other by mirroring x, and the triangles are wound the other way, so that the file is standard glTF.
class GlbWriter {
public:
    enum class Target { None = 0, Vertices = 34962, Indices = 34963 };

    GlbWriter();

    nlohmann::json& document() { return mDocument; }

    /// Adds an accessor over new bytes; `minMax` records the bounds that positions and key times need.
    int addFloats(std::span<const float> values, const char* type, Target target, bool minMax = false);
    int addIndices(std::span<const uint32_t> indices);
    int addBytes(std::span<const uint8_t> values, const char* type, Target target);

    /// The whole file.
    std::string finish() const;

    static glm::vec3 point(glm::vec3 game) { return {-game.x, game.y, game.z}; }
    static glm::quat rotation(glm::quat game) { return {game.w, game.x, -game.y, -game.z}; }
    static glm::mat4 matrix(const glm::mat4& game);
    static nlohmann::json array(glm::vec3 value);
    static nlohmann::json array(glm::quat value);

private:
    int addView(const void* data, size_t bytes, Target target);
    int addAccessor(int view, int componentType, size_t count, const char* type);

    nlohmann::json mDocument;
    std::vector<uint8_t> mBuffer;
};

} // namespace vorthane::bake
