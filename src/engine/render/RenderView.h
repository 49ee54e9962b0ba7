#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/FrameUniforms.h"

namespace vorthane {

class Material;
class Mesh;
class RenderTexture;

/// What a camera clears before drawing: the gradient sky of the scene's settings, a flat colour, depth only, nothing.
enum class ClearMode { Sky, Colour, Depth, Nothing };

/// One sub-mesh to draw with one material and pose.
struct DrawItem {
    Mesh* mesh = nullptr;
    uint32_t subMesh = 0;
    Material* material = nullptr;
    glm::mat4 model{1};
    /// Set by the renderer: the distance from the camera, for sorting.
    float distance = 0;
};

/// The point of view of one drawing pass.
struct RenderView {
    glm::mat4 view{1};
    glm::mat4 projection{1};
    glm::vec3 position{0};
    bool perspective = true;
    /// Where on the target, in pixels from the bottom left.
    glm::ivec4 viewport{0, 0, 1, 1};
    ClearMode clear = ClearMode::Sky;
    glm::vec4 clearColour{0, 0, 0, 1};
    /// Null for the window.
    RenderTexture* target = nullptr;
    /// False to draw into whatever target is bound now (a canvas's models).
    bool bindTarget = true;
    /// Pixels outside this stay as they are (clearing included); none for the whole viewport.
    std::optional<glm::ivec4> scissor;
};

/// The lights, fill, fog and sky of a scene, as the shaders take them.
struct PointLightData {
    glm::vec3 position{0};
    float range = 10;
    glm::vec3 colour{1};
};

struct Lighting {
    bool hasKeyLight = false;
    glm::vec3 keyDirection{0, -1, 0};
    glm::vec3 keyColour{1};
    glm::vec3 ambientSky{0.4f};
    glm::vec3 ambientGround{0.2f};
    glm::vec3 skyTop{0.2f, 0.3f, 0.5f};
    glm::vec3 skyHorizon{0.6f, 0.6f, 0.65f};
    glm::vec3 skyBottom{0.3f, 0.3f, 0.3f};
    bool fog = false;
    float fogStart = 20;
    float fogEnd = 80;
    float fogStrength = 1;
    std::vector<PointLightData> points;
};

/// Counted over a frame, for the scripted player's `draw` command.
struct DrawStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int culled = 0;
};

} // namespace vorthane
