/*
 * Holds the materials of something drawable and keeps it listed with RenderWorld while it is
 * enabled. Materials start out shared, and asking for a renderer's own replaces each shared slot
 * with a copy once. A flag beside each slot records whether that copy has been made, and setting
 * shared materials clears it.
 */
#include "engine/render/RenderComponent.h"

#include "engine/render/Material.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"

namespace vorthane {

RenderComponent::~RenderComponent() {
    // RenderWorld holds plain pointers, so a component destroyed while still listed must take
    // itself out.
    if (mListed)
        RenderWorld::remove(*this);
}

const std::shared_ptr<Material>& RenderComponent::sharedMaterial() const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::shared_ptr<Material> none;
    return mMaterials.empty() ? none : mMaterials[0];
}

void RenderComponent::setSharedMaterial(std::shared_ptr<Material> material) {
    if (mMaterials.empty())
        mMaterials.resize(1);
    mMaterials[0] = std::move(material);
    mOwned.resize(mMaterials.size());
    // The slot counts as shared again, so the next call to materials copies the new one.
    mOwned[0] = false;
}

void RenderComponent::setSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    mMaterials = std::move(materials);
    mOwned.assign(mMaterials.size(), false);
}

Material& RenderComponent::material() {
    if (mMaterials.empty())
        setSharedMaterial(std::make_shared<Material>("Custom/Diffuse"));
    return *materials()[0];
}

std::vector<Material*> RenderComponent::materials() {
    mOwned.resize(mMaterials.size());
    std::vector<Material*> result;
    for (size_t i = 0; i < mMaterials.size(); ++i) {
        if (!mOwned[i] && mMaterials[i]) {
            // If two renderers share a material, the copy goes into this one's slot and the other
            // keeps the original. Null slots are passed through as null.
            mMaterials[i] = std::make_shared<Material>(*mMaterials[i]);
            mOwned[i] = true;
        }
        result.push_back(mMaterials[i].get());
    }
    return result;
}

void RenderComponent::describe(Fields& fields) {
    fields.list("materials", mMaterialPaths);
    fields.field("shader", mShader);
    fields.color("color", mColour);
    fields.resource("texture", mTexturePath, {".png"});
    if (!fields.reading())
        return;
    // A shader name wins over material paths, which are then ignored.
    if (!mShader.empty()) {
        auto material = std::make_shared<Material>(mShader);
        material->setColor("_Color", mColour);
        if (!mTexturePath.empty())
            material->setTexture("_MainTex", Texture::load(mTexturePath));
        setSharedMaterial(std::move(material));
    } else if (!mMaterialPaths.empty()) {
        std::vector<std::shared_ptr<Material>> loaded;
        for (const std::string& path : mMaterialPaths)
            loaded.push_back(Material::load(path));
        setSharedMaterials(std::move(loaded));
    }
}

void RenderComponent::onEnable() {
    RenderWorld::add(*this);
    mListed = true;
}

void RenderComponent::onDisable() {
    RenderWorld::remove(*this);
    mListed = false;
}

} // namespace vorthane
