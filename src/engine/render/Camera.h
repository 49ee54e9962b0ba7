#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/render/RenderView.h"
#include "engine/scene/Component.h"

namespace vorthane {

class ImageChain;
class ImageEffect;
class Renderer;
class RenderTexture;

/// A half line in the world.
struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};
    glm::vec3 at(float distance) const { return origin + direction * distance; }
};

/// A point of view that draws the renderers of its layers, looking along its object's forward (+z). Screen points are
/// pixels from the bottom left of its target: the window, or its render texture.
class Camera : public Component {
public:
    bool orthographic = false;
    /// The vertical angle of view, degrees.
    float fieldOfView = 60;
    /// Orthographic cameras: half the height of the view, in world units.
    float orthographicSize = 5;
    float nearClip = 0.3f;
    float farClip = 1000;
    ClearMode clear = ClearMode::Sky;
    glm::vec4 background{0, 0, 0, 1};
    /// Layers it draws.
    uint32_t cullingMask = 0xffffffffu;
    /// Cameras draw from the lowest depth up.
    float depth = 0;
    /// The part of the target it covers: x, y, width, height in 0..1 from the bottom left.
    glm::vec4 viewportRect{0, 0, 1, 1};

    Camera();
    ~Camera() override;

    /// The camera tagged "MainCamera" that is enabled, or else the first enabled one; nullptr when none is.
    static Camera* main();

    /// Draws into this texture instead of the window (null: the window).
    void setTargetTexture(std::shared_ptr<RenderTexture> target);
    /// A component that passes the camera's picture through screen effects before it is shown. The camera holds it
    /// weakly: it stops when its owner goes.
    void setImageEffect(Component* owner);

    /// The pixels it covers on its target: x, y, width, height.
    glm::ivec4 pixelRect() const;
    float aspect() const;
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    /// A world point to pixels from the bottom left of the target; z is the distance in front of the camera.
    glm::vec3 worldToScreen(glm::vec3 world) const;
    /// A screen point (z: distance in front of the camera) back to the world.
    glm::vec3 screenToWorld(glm::vec3 screen) const;
    /// The ray from the camera through a screen point.
    Ray screenToRay(glm::vec2 screen) const;

    /// Draws its view: culls, sorts and draws its layers, then its screen effects. For the renderer.
    void render(Renderer& renderer);

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<RenderTexture> mTarget;
    Handle<Component> mImageEffect;
    std::unique_ptr<ImageChain> mChain;
    std::vector<DrawItem> mItems;
    std::vector<std::string> mCullingLayers;
    int64_t mCullingBits = 0;
    bool mListed = false;
};

} // namespace vorthane
