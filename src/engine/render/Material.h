#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

namespace vorthane {

class Shader;
class Texture;

/// A shader by name with the colours, numbers and textures to draw it with. Renderers share one unless one asks for
/// an instance of its own (`RenderComponent::material()`).
class Material {
public:
    using Property = std::variant<float, glm::vec4, std::shared_ptr<Texture>>;

    explicit Material(std::string shaderName);

    /// The material file at a resource path ("Materials/Stage", a .json file), read once and shared by all who ask:
    /// {"shader": "Custom/Diffuse", "queue": 3000, "colors": {"_Color": "#ffffff"}, "floats": {"_Cut": 0},
    ///  "textures": {"_MainTex": "Textures/Smoke"}}. A missing or broken file is logged and gives a plain material.
    static std::shared_ptr<Material> load(std::string_view path);
    /// Forgets the loaded materials that nothing else holds.
    static void trimCache();

    const std::string& shaderName() const { return mShaderName; }
    /// Takes effect at the next draw; the properties stay.
    void setShader(std::string shaderName);
    /// The shader, looked up in the open renderer's library; nullptr with no renderer.
    Shader* shader() const;

    void setColor(std::string_view name, glm::vec4 colour);
    void setFloat(std::string_view name, float value);
    void setTexture(std::string_view name, std::shared_ptr<Texture> texture);
    /// The value set here, else the shader's default, else white (colours), 0 (numbers) or none (textures).
    glm::vec4 color(std::string_view name = "_Color") const;
    float getFloat(std::string_view name) const;
    std::shared_ptr<Texture> texture(std::string_view name = "_MainTex") const;
    const std::vector<std::pair<std::string, Property>>& properties() const { return mProperties; }

    /// The queue it draws in: its own when set, else its shader's.
    int renderQueue() const;
    void setRenderQueue(int queue) { mRenderQueue = queue; }

    /// Each change bumps it, so that batches know when to bind again.
    uint64_t version() const { return mVersion; }

private:
    const Property* find(std::string_view name) const;
    void set(std::string_view name, Property value);

    std::string mShaderName;
    mutable Shader* mShader = nullptr;
    /// The window whose shader library `mShader` came from (each window has its own).
    mutable uint32_t mShaderGeneration = 0;
    std::vector<std::pair<std::string, Property>> mProperties;
    int mRenderQueue = -1;
    uint64_t mVersion = 0;
};

} // namespace vorthane
