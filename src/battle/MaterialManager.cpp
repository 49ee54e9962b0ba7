/*
 * Loads the materials listed under the field "materials" when the component is created and hands
 * them out by index through the current instance.
 */
#include "battle/MaterialManager.h"

#include "engine/render/Material.h"
#include "engine/scene/Fields.h"

namespace vorthane {
namespace {
MaterialManager* sMM = nullptr;
}

MaterialManager* MaterialManager::GetInstance() {
    return sMM;
}

void MaterialManager::onCreate() {
    sMM = this;
    mMaterialList.clear();
    for (const std::string& path : mMaterialPaths)
        if (auto material = Material::load(path))
            mMaterialList.push_back(std::move(material));
}

void MaterialManager::onDestroy() {
    // Only the registered instance clears the pointer, so a manager that has already taken over
    // stays reachable.
    if (sMM == this)
        sMM = nullptr;
}

Material* MaterialManager::GetMaterial(int kind) const {
    if (kind < 0 || kind >= int(mMaterialList.size()))
        return nullptr;
    return mMaterialList[static_cast<size_t>(kind)].get();
}

void MaterialManager::describe(Fields& fields) {
    fields.list("materials", mMaterialPaths);
}

} // namespace vorthane
