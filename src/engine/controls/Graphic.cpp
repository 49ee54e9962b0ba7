/*
 * Keeps a graphic's shader name and its material in step, whether the name comes from fields or
 * from code. Materials are shared by shader name, so a change made to one shows on every graphic
 * using that shader.
 */
#include "engine/controls/Graphic.h"

#include <map>

#include "engine/controls/FindComponent.h"
#include "engine/controls/RectTransform.h"
#include "engine/render/Material.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

namespace {

// An empty name means no material. The static map holds a reference to each material it makes, so
// they outlive the graphics that use them.
std::shared_ptr<Material> sharedMaterial(const std::string& shader) {
    static std::map<std::string, std::shared_ptr<Material>> materials;
    if (shader.empty())
        return nullptr;
    auto& material = materials[shader];
    if (!material)
        material = std::make_shared<Material>(shader);
    return material;
}

} // namespace

void Graphic::describeGraphic(Fields& fields) {
    fields.color("color", mColor);
    fields.field("raycastTarget", mRaycastTarget);
    fields.field("shader", mShader);
    // Only reading can change the name, so writing leaves the material as it is.
    if (fields.reading())
        mMaterial = sharedMaterial(mShader);
}

void Graphic::setShader(std::string shader) {
    mShader = std::move(shader);
    mMaterial = sharedMaterial(mShader);
}

RectTransform* Graphic::rectTransform() const {
    return findExact<RectTransform>(object());
}

} // namespace vorthane
