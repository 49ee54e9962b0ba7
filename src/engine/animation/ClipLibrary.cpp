#include "engine/animation/ClipLibrary.h"

#include <algorithm>
#include <cstring>
#include <map>

#include <fmt/format.h>
#include <tiny_gltf.h>

#include "engine/animation/AnimatorController.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Value.h"
#include "engine/resources/Resources.h"

namespace vorthane {
namespace {

// glTF's space is ours mirrored along x: x changes sign, and so do rotations about y and z.
glm::vec4 fromGltf(ClipProperty property, glm::vec4 value) {
    if (property == ClipProperty::Position)
        return {-value.x, value.y, value.z, 0};
    if (property == ClipProperty::Rotation)
        return {value.x, -value.y, -value.z, value.w};
    return value;
}

std::vector<float> readFloats(const tinygltf::Model& model, int accessorIndex, int components, std::string_view name) {
    if (accessorIndex < 0 || accessorIndex >= int(model.accessors.size()))
        throw ControllerError(fmt::format("{}: an animation sampler names no accessor", name));
    const tinygltf::Accessor& accessor = model.accessors[accessorIndex];
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT ||
        tinygltf::GetNumComponentsInType(accessor.type) != components || accessor.bufferView < 0)
        throw ControllerError(fmt::format("{}: an animation sampler's data is not {} floats a key", name, components));
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    const tinygltf::Buffer& buffer = model.buffers[view.buffer];
    const size_t stride = view.byteStride ? view.byteStride : sizeof(float) * components;
    const size_t start = view.byteOffset + accessor.byteOffset;
    if (accessor.count > 0 && start + stride * (accessor.count - 1) + sizeof(float) * components > buffer.data.size())
        throw ControllerError(fmt::format("{}: an animation sampler reads past its buffer", name));
    std::vector<float> values(accessor.count * components);
    for (size_t i = 0; i < accessor.count; ++i)
        std::memcpy(&values[i * components], buffer.data.data() + start + stride * i, sizeof(float) * components);
    return values;
}

[[noreturn]] void fail(std::string_view name, std::string_view where, std::string_view what) {
    throw ControllerError(fmt::format("{}: {}: {}", name, where, what));
}

glm::vec4 hexColor(std::string_view text, std::string_view name, std::string_view where) {
    if (text.size() != 7 && text.size() != 9)
        fail(name, where, "a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    glm::vec4 color(1);
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        for (char digit : text.substr(i + 1, 2)) {
            value *= 16;
            if (digit >= '0' && digit <= '9')
                value += unsigned(digit - '0');
            else if (digit >= 'a' && digit <= 'f')
                value += unsigned(digit - 'a' + 10);
            else if (digit >= 'A' && digit <= 'F')
                value += unsigned(digit - 'A' + 10);
            else
                fail(name, where, fmt::format("\"{}\" is not a colour", text));
        }
        color[int(i / 2)] = float(value) / 255.f;
    }
    return color;
}

glm::vec4 readNumbers(const Value& value, size_t count, std::string_view name, std::string_view where) {
    if (!value.isArray() || value.size() != count)
        fail(name, where, fmt::format("wants a list of {} numbers", count));
    glm::vec4 result(0);
    for (size_t i = 0; i < count; ++i) {
        if (!value[i].isNumber())
            fail(name, where, "wants numbers");
        result[int(i)] = value[i].asFloat();
    }
    return result;
}

glm::vec4 readKeyValue(ClipProperty property, const Value& value, std::string_view name, std::string_view where) {
    switch (property) {
    case ClipProperty::Position:
    case ClipProperty::Scale:
        return readNumbers(value, 3, name, where);
    case ClipProperty::Rotation: {
        const glm::quat rotation = eulerToQuat(glm::vec3(readNumbers(value, 3, name, where)));
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case ClipProperty::Color:
        if (value.isString())
            return hexColor(value.asString(), name, where);
        return readNumbers(value, 4, name, where);
    case ClipProperty::Alpha:
        if (!value.isNumber())
            fail(name, where, "alpha wants a number");
        return {value.asFloat(), 0, 0, 0};
    case ClipProperty::Active:
        if (!value.isBool())
            fail(name, where, "active wants true or false");
        return {value.asBool() ? 1.f : 0.f, 0, 0, 0};
    }
    return glm::vec4(0);
}

constexpr std::pair<std::string_view, ClipProperty> propertyNames[] = {
    {"position", ClipProperty::Position}, {"rotation", ClipProperty::Rotation}, {"scale", ClipProperty::Scale},
    {"color", ClipProperty::Color},       {"alpha", ClipProperty::Alpha},       {"active", ClipProperty::Active},
};

struct Cache {
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
};

Cache& cache() {
    static Cache instance;
    return instance;
}

} // namespace

std::shared_ptr<const AnimationClip> ClipLibrary::skeleton(std::string_view path) {
    Cache& store = cache();
    if (auto found = store.clips.find(path); found != store.clips.end())
        return found->second;
    if (!Resources::exists(path, {".glb"}))
        throw ResourceError(fmt::format("There is no clip {}", path));
    const std::string bytes = Resources::bytes(std::string(path) + ".glb");
    auto clip = std::make_shared<const AnimationClip>(readGlb(bytes, path));
    store.clips.emplace(std::string(path), clip);
    return clip;
}

AnimationClip ClipLibrary::readGlb(std::string_view bytes, std::string_view name) {
    tinygltf::TinyGLTF loader;
    tinygltf::Model model;
    std::string error, warning;
    if (!loader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     unsigned(bytes.size())))
        throw ControllerError(fmt::format("{}: not a glTF binary: {}", name, error));
    if (model.animations.empty())
        throw ControllerError(fmt::format("{}: holds no animation", name));
    const tinygltf::Animation& animation = model.animations.front();
    AnimationClip clip;
    clip.name = animation.name.empty() ? std::string(name) : animation.name;
    if (animation.extras.Has("loop"))
        clip.loop = animation.extras.Get("loop").Get<bool>();
    for (const tinygltf::AnimationChannel& channel : animation.channels) {
        if (channel.target_node < 0 || channel.target_node >= int(model.nodes.size()) || channel.sampler < 0 ||
            channel.sampler >= int(animation.samplers.size()))
            throw ControllerError(fmt::format("{}: an animation channel names no node or sampler", name));
        ClipChannel out;
        out.target = model.nodes[channel.target_node].name;
        int components = 3;
        if (channel.target_path == "translation")
            out.property = ClipProperty::Position;
        else if (channel.target_path == "rotation") {
            out.property = ClipProperty::Rotation;
            components = 4;
        } else if (channel.target_path == "scale")
            out.property = ClipProperty::Scale;
        else
            continue;
        const tinygltf::AnimationSampler& sampler = animation.samplers[channel.sampler];
        if (sampler.interpolation == "CUBICSPLINE")
            throw ControllerError(fmt::format("{}: cubic keys are not played; bake the clip with linear keys", name));
        out.interpolation =
            sampler.interpolation == "STEP" ? ClipChannel::Interpolation::Step : ClipChannel::Interpolation::Linear;
        out.times = readFloats(model, sampler.input, 1, name);
        const std::vector<float> values = readFloats(model, sampler.output, components, name);
        if (values.size() != out.times.size() * size_t(components))
            throw ControllerError(
                fmt::format("{}: a channel has {} keys and a different count of values", name, out.times.size()));
        out.values.reserve(out.times.size());
        for (size_t i = 0; i < out.times.size(); ++i) {
            glm::vec4 value(0);
            for (int c = 0; c < components; ++c)
                value[c] = values[i * components + c];
            out.values.push_back(fromGltf(out.property, value));
        }
        if (!out.times.empty())
            clip.length = std::max(clip.length, out.times.back());
        clip.channels.push_back(std::move(out));
    }
    return clip;
}

AnimationClip ClipLibrary::readInterface(const Value& source, std::string_view name) {
    if (!source.isObject())
        fail(name, "clip", "a clip is an object with \"channels\"");
    AnimationClip clip;
    clip.name = std::string(name);
    clip.byPath = true;
    clip.loop = source["loop"].asBool(false);
    const Value& channels = source["channels"];
    if (!channels.isArray())
        fail(name, "channels", "wants a list");
    for (size_t i = 0; i < channels.size(); ++i) {
        const Value& channel = channels[i];
        const std::string where = fmt::format("channel {}", i + 1);
        ClipChannel out;
        out.target = channel["target"].isString() ? channel["target"].asString() : std::string();
        const Value& property = channel["property"];
        const auto named = std::find_if(std::begin(propertyNames), std::end(propertyNames), [&](const auto& entry) {
            return property.isString() && entry.first == property.asString();
        });
        if (named == std::end(propertyNames))
            fail(name, where, "property is one of position, rotation, scale, color, alpha, active");
        out.property = named->second;
        if (channel["component"].isString())
            out.component = channel["component"].asString();
        if (channel["interpolation"].isString() && channel["interpolation"].asString() == "step")
            out.interpolation = ClipChannel::Interpolation::Step;
        const Value& keys = channel["keys"];
        if (!keys.isArray() || keys.size() == 0)
            fail(name, where, "keys is a list of [time, value]");
        for (size_t k = 0; k < keys.size(); ++k) {
            const Value& key = keys[k];
            if (!key.isArray() || key.size() != 2 || !key[0].isNumber())
                fail(name, where, "each key is [time, value]");
            const float time = key[0].asFloat();
            if (!out.times.empty() && time < out.times.back())
                fail(name, where, "keys go forward in time");
            out.times.push_back(time);
            out.values.push_back(readKeyValue(out.property, key[1], name, where));
        }
        clip.length = std::max(clip.length, out.times.back());
        clip.channels.push_back(std::move(out));
    }
    if (source["length"].isNumber())
        clip.length = source["length"].asFloat();
    return clip;
}

void ClipLibrary::clearCache() {
    cache().clips.clear();
}

} // namespace vorthane
