/*
 * Keeps a shader name with a small list of named properties, and shares materials read from JSON
 * through a cache behind a mutex. The shader itself is looked up when first asked for, because
 * that needs an open renderer. Reading a value tries the material's own properties first, then for
 * colours and numbers the shader's defaults, then a fixed fallback. Changes made through the
 * property and shader setters raise the version.
 */
#include "engine/render/Material.h"

#include <map>
#include <mutex>

#include "engine/core/Logging.h"
#include "engine/render/GlApi.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace vorthane {

Material::Material(std::string shaderName) : mShaderName(std::move(shaderName)) {}

namespace {
// Reads a colour as an array or as hex text. Three numbers, or six hex digits, give an alpha of 1.
// Other shapes throw, which load catches and logs.
glm::vec4 colourOf(const Value& value) {
    if (value.isArray() && value.size() >= 3)
        return {value[0].asFloat(), value[1].asFloat(), value[2].asFloat(), value.size() > 3 ? value[3].asFloat() : 1};
    if (value.isString()) {
        const std::string& text = value.asString();
        if (text.size() == 7 || text.size() == 9) {
            // Reads two hex digits starting at the given index, past the leading character: in
            // "#ff8000" channel(3) reads "80", which is 128 / 255, about 0.5.
            auto channel = [&](size_t at) {
                return static_cast<float>(std::stoi(text.substr(at, 2), nullptr, 16)) / 255;
            };
            return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1};
        }
    }
    throw ValueError("a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
}
} // namespace

namespace {
struct MaterialCache {
    std::mutex guard;
    std::map<std::string, std::shared_ptr<Material>, std::less<>> entries;
};
MaterialCache& materialCache() {
    static MaterialCache instance;
    return instance;
}
} // namespace

void Material::trimCache() {
    MaterialCache& all = materialCache();
    std::lock_guard lock(all.guard);
    // A use count of 1 means the cache is the last holder. Callers get new references from the
    // cache under the same lock, so none can be handed out during the check.
    std::erase_if(all.entries, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<Material> Material::load(std::string_view path) {
    MaterialCache& all = materialCache();
    // Held until the file and its textures are loaded, so two threads asking for the same path get
    // one material. Another thread's load of a different path waits too.
    std::lock_guard lock(all.guard);
    auto& cache = all.entries;
    auto found = cache.find(path);
    if (found != cache.end())
        return found->second;
    // Made before the file is read, so there is a material to return even when reading throws.
    auto material = std::make_shared<Material>("Custom/Diffuse");
    // An exception ends the reading but keeps the settings applied before it; those that come
    // later in the file are not applied.
    try {
        std::shared_ptr<const Value> document = Resources::json(path);
        for (const auto& [key, value] : document->members()) {
            if (key == "shader")
                material->setShader(value.asString());
            else if (key == "queue")
                material->setRenderQueue(value.asInt());
            else if (key == "colors")
                for (const auto& [name, colour] : value.members())
                    material->setColor(name, colourOf(colour));
            else if (key == "floats")
                for (const auto& [name, number] : value.members())
                    material->setFloat(name, number.asFloat());
            else if (key == "textures")
                for (const auto& [name, texture] : value.members())
                    material->setTexture(name, Texture::load(texture.asString()));
            else
                throw ValueError(fmt::format("unknown setting '{}'", key));
        }
    } catch (const std::exception& error) {
        logError("material {}: {}", path, error.what());
    }
    // A material that failed to load is cached as well, so the error isn't logged again at each
    // request. The file is read again once trimCache has dropped the entry.
    cache.emplace(std::string(path), material);
    return material;
}

void Material::setShader(std::string shaderName) {
    if (shaderName == mShaderName)
        return;
    mShaderName = std::move(shaderName);
    // Dropping the pointer makes shader() look up the new name on its next call.
    mShader = nullptr;
    ++mVersion;
}

Shader* Material::shader() const {
    Renderer* renderer = Renderer::current();
    if (!renderer)
        return nullptr;
    // The pointer belongs to the library of one GL context, so a new context generation calls for
    // a new lookup even though the name is unchanged.
    if (!mShader || mShaderGeneration != gl::contextGeneration()) {
        mShader = &renderer->shaders().find(mShaderName);
        mShaderGeneration = gl::contextGeneration();
    }
    return mShader;
}

const Material::Property* Material::find(std::string_view name) const {
    for (const auto& [key, value] : mProperties)
        if (key == name)
            return &value;
    return nullptr;
}

void Material::set(std::string_view name, Property value) {
    // Raised even when the new value equals the old one.
    ++mVersion;
    for (auto& [key, old] : mProperties)
        if (key == name) {
            // Replaces the value in place, and its type with it: setting a float over a colour
            // leaves no colour under that name.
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
    // A property of another type counts as not set, so the search goes on to the shader's default.
    if (const Property* value = find(name))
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
    if (const Property* value = find(name))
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
    if (const Property* value = find(name))
        if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(value))
            return *texture;
    return nullptr;
}

int Material::renderQueue() const {
    // A negative queue means unset. With no renderer open there is no shader to ask, and Geometry
    // is the answer.
    if (mRenderQueue >= 0)
        return mRenderQueue;
    Shader* s = shader();
    return s ? s->state().queue : RenderQueue::Geometry;
}

} // namespace vorthane
