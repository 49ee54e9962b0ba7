#pragma once

#include <glm/glm.hpp>

namespace vorthane {

/// What every shader knows of the view being drawn: the `Frame` uniform block, laid out as std140 declares it.
struct FrameUniforms {
    static constexpr int MaxPointLights = 4;

    glm::mat4 viewProjection{1};
    glm::vec4 cameraPosition{0};           // xyz; w 1 for a perspective camera
    glm::vec4 lightDirection{0, -1, 0, 0}; // the way the key light travels; w 1 when there is one
    glm::vec4 lightColour{0};              // colour times intensity
    glm::vec4 ambientSky{0};               // the fill from above
    glm::vec4 ambientGround{0};            // the fill from below
    glm::vec4 skyTop{0}, skyHorizon{0}, skyBottom{0};
    glm::vec4 fog{0};                          // start, end, strength at the end (0..1), 1 when on
    glm::vec4 pointPosition[MaxPointLights]{}; // xyz, range
    glm::vec4 pointColour[MaxPointLights]{};   // colour times intensity
    glm::vec4 misc{0};                         // point light count, time in seconds, target width, target height
};

/// The text every shader starts with: its version, the Frame block and the fixed vertex inputs.
const char* shaderPrelude();

} // namespace vorthane
