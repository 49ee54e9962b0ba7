#include "engine/render/Material.h"

#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace vorthane {

Material::Material(std::string shaderName) : mShaderName(std::move(shaderName)) {}

void Material::setShader(std::string shaderName) {
    if (shaderName == mShaderName)
        return;
    mShaderName = std::move(shaderName);
    mShader = nullptr;
    ++mVersion;
}

Shader* Material::shader() const {
    Renderer* renderer = Renderer::current();
    if (!renderer)
        return nullptr;
    if (!mShader || mShaderLibrary != &renderer->shaders()) {
        mShader = &renderer->shaders().find(mShaderName);
        mShaderLibrary = &renderer->shaders();
    }
    return mShader;
}

const Material::Value* Material::find(std::string_view name) const {
    for (const auto& [key, value] : mProperties)
        if (key == name)
            return &value;
    return nullptr;
}

void Material::set(std::string_view name, Value value) {
    ++mVersion;
    for (auto& [key, old] : mProperties)
        if (key == name) {
            old = std::move(value);
            return;
        }
    mProperties.emplace_back(std::string(name), std::move(value));
}

void Material::setColor(std::string_view name, glm::vec4 colour) {
    set(name, colour);
}

void Material::setFloat(std::string_view name, float value) {
    set(name, value);
}

void Material::setTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    set(name, std::move(texture));
}

glm::vec4 Material::color(std::string_view name) const {
    if (const Value* value = find(name))
        if (const glm::vec4* colour = std::get_if<glm::vec4>(value))
            return *colour;
    if (Shader* s = shader()) {
        auto found = s->defaults().find(name);
        if (found != s->defaults().end())
            if (const glm::vec4* colour = std::get_if<glm::vec4>(&found->second))
                return *colour;
    }
    return glm::vec4(1);
}

float Material::getFloat(std::string_view name) const {
    if (const Value* value = find(name))
        if (const float* number = std::get_if<float>(value))
            return *number;
    if (Shader* s = shader()) {
        auto found = s->defaults().find(name);
        if (found != s->defaults().end())
            if (const float* number = std::get_if<float>(&found->second))
                return *number;
    }
    return 0;
}

std::shared_ptr<Texture> Material::texture(std::string_view name) const {
    if (const Value* value = find(name))
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(value))
            return *texture;
    return nullptr;
}

int Material::renderQueue() const {
    if (mRenderQueue >= 0)
        return mRenderQueue;
    Shader* s = shader();
    return s ? s->state().queue : RenderQueue::Geometry;
}

} // namespace vorthane
