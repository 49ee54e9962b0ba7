#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bounds.h"
#include "engine/render/RenderView.h"
#include "engine/scene/Component.h"

namespace vorthane {

class Material;

/// What a camera tells the things it draws about itself, for those that face it (particles).
struct CameraFacing {
    glm::vec3 position{0};
    glm::vec3 right{1, 0, 0};
    glm::vec3 up{0, 1, 0};
};

/// A component that puts something on screen with materials: the mesh renderers and particle systems. Renderers share
/// their materials until `material()` makes one of their own.
class RenderComponent : public Component {
public:
    ~RenderComponent() override;

    /// The first material, shared with every renderer that uses it.
    const std::shared_ptr<Material>& sharedMaterial() const;
    void setSharedMaterial(std::shared_ptr<Material> material);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return mMaterials; }
    void setSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    /// The first material as this renderer's own: a copy is made on the first call, so that changes stay here.
    Material& material();
    /// Every material as this renderer's own.
    std::vector<Material*> materials();

    /// Where it is in the world, for culling.
    virtual Bounds worldBounds() const = 0;
    /// Adds what it draws for a camera.
    virtual void collect(const CameraFacing& camera, std::vector<DrawItem>& items) = 0;

    void describe(Fields& fields) override;
    void onEnable() override;
    void onDisable() override;

protected:
    std::vector<std::shared_ptr<Material>> mMaterials;
    /// Files set the materials by resource ("Materials/Stage"), or one of their own by shader, tint and texture.
    std::vector<std::string> mMaterialPaths;
    std::string mShader;
    glm::vec4 mColour{1};
    std::string mTexturePath;

private:
    std::vector<bool> mOwned;
    bool mListed = false;
};

} // namespace vorthane
