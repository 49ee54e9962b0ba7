#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/RenderView.h"

namespace vorthane {

class Camera;
class Light;
class RenderComponent;
class RenderSettings;

/// What is there to draw: the enabled cameras, renderers, lights and settings. They add themselves when
/// enabled and leave when disabled or freed.
class RenderWorld {
public:
    static void add(Camera& camera);
    static void remove(Camera& camera);
    static void add(RenderComponent& renderer);
    static void remove(RenderComponent& renderer);
    static void add(Light& light);
    static void remove(Light& light);
    static void add(RenderSettings& settings);
    static void remove(RenderSettings& settings);

    static const std::vector<Camera*>& cameras();
    static const std::vector<RenderComponent*>& renderers();
    /// The light, fill, sky and fog for a view from `position`: the brightest directional light as the key, and the
    /// point lights nearest to it.
    static Lighting lighting(glm::vec3 position);
    /// The lighting of a model drawn on a canvas, `toCanvas` carrying world space into the canvas's drawing space:
    /// the lights placed on canvases when there are any, under the scene's ambient; otherwise the scene's lighting.
    static Lighting canvasLighting(glm::vec3 position, const glm::mat4& toCanvas);
};

} // namespace vorthane
