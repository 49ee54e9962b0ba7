/*
 * Makes AnimationClips from two sources. Binary models give skeleton clips through fromModel(),
 * whether they come by path from the model store or as bytes in memory; a controller's own JSON
 * gives interface clips through readInterface(), which checks each key as it reads. Only clips
 * fetched by path are cached. In both kinds a channel holds times and values as parallel lists,
 * each value in a vec4 whatever the property needs.
 */
#include "engine/animation/ClipLibrary.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Hex.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Value.h"
#include "engine/render/ModelPrototype.h"
#include "engine/render/Models.h"
#include "engine/resources/Resources.h"

namespace vorthane {
namespace {

// A model's first clip as the animator plays it: channels by bone name, already in our axes.
AnimationClip fromModel(const ModelPrototype& model, std::string_view name) {
    // Guards the front() below, which needs at least one clip. Any clips after the first are
    // ignored.
    if (model.clips().empty())
        throw ControllerError(fmt::format("{}: holds no animation", name));
    const ModelPrototype::Clip& source = model.clips().front();
    AnimationClip clip;
    // An unnamed clip takes the name the caller gave, which for skeleton() is the resource path.
    clip.name = source.name.empty() ? std::string(name) : source.name;
    clip.loop = source.loop;
    clip.length = source.duration;
    for (const ModelPrototype::Channel& channel : source.channels) {
        ClipChannel out;
        out.target = channel.nodeName;
        switch (channel.path) {
        case ModelPrototype::Channel::Path::Position:
            out.property = ClipProperty::Position;
            break;
        case ModelPrototype::Channel::Path::Rotation:
            out.property = ClipProperty::Rotation;
            break;
        case ModelPrototype::Channel::Path::Scale:
            out.property = ClipProperty::Scale;
            break;
        }
        out.interpolation = channel.step ? ClipChannel::Interpolation::Step : ClipChannel::Interpolation::Linear;
        // Times and keys are copied, so the clip does not depend on the model staying loaded.
        out.times = channel.times;
        out.values = channel.values;
        clip.channels.push_back(std::move(out));
    }
    return clip;
}

[[noreturn]] void fail(std::string_view name, std::string_view where, std::string_view what) {
    throw ControllerError(fmt::format("{}: {}: {}", name, where, what));
}

glm::vec4 hexColor(std::string_view text, std::string_view name, std::string_view where) {
    // 7 characters are a sign and three pairs, 9 add a pair for alpha.
    if (text.size() != 7 && text.size() != 9)
        fail(name, where, "a colour is \"#rrggbb\", \"#rrggbbaa\" or [r, g, b, a]");
    // Starting from 1 leaves a colour without an alpha pair opaque.
    glm::vec4 color(1);
    // i steps over pairs and i + 1 skips the leading sign. In "#ff8000", i = 2 reads "80", which
    // is 8 * 16 + 0 = 128, and stores 128 / 255, about 0.5, in component 1.
    for (size_t i = 0; i + 1 < text.size(); i += 2) {
        unsigned value = 0;
        for (char digit : text.substr(i + 1, 2)) {
            const int nibble = hexDigit(digit);
            if (nibble < 0)
                fail(name, where, fmt::format("\"{}\" is not a colour", text));
            value = value * 16 + unsigned(nibble);
        }
        color[int(i / 2)] = float(value) / 255.f;
    }
    return color;
}

glm::vec4 readNumbers(const Value& value, size_t count, std::string_view name, std::string_view where) {
    // The count must match exactly, and is at most 4 because the result is a vec4. Components past
    // the count stay 0.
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
        // The file gives three Euler angles; they are converted once here, so playback works with
        // quaternions only.
        const glm::quat rotation = eulerToQuat(glm::vec3(readNumbers(value, 3, name, where)));
        // Stored as x, y, z, w. glm's own quaternion constructor takes w first, so whoever
        // rebuilds one from this vector must mind the order.
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case ClipProperty::Color:
        if (value.isString())
            return hexColor(value.asString(), name, where);
        return readNumbers(value, 4, name, where);
    case ClipProperty::Alpha:
        if (!value.isNumber())
            fail(name, where, "alpha wants a number");
        // Single values sit in the first component and the rest is 0. Active uses the same place,
        // with 1 for true and 0 for false.
        return {value.asFloat(), 0, 0, 0};
    case ClipProperty::Active:
        if (!value.isBool())
            fail(name, where, "active wants true or false");
        return {value.asBool() ? 1.f : 0.f, 0, 0, 0};
    }
    return glm::vec4(0);
}

// The only spellings accepted in a clip's "property"; a new ClipProperty needs an entry here and a
// case in readKeyValue().
constexpr std::pair<std::string_view, ClipProperty> propertyNames[] = {
    {"position", ClipProperty::Position}, {"rotation", ClipProperty::Rotation}, {"scale", ClipProperty::Scale},
    {"color", ClipProperty::Color},       {"alpha", ClipProperty::Alpha},       {"active", ClipProperty::Active},
};

struct Cache {
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
};

// One store for the whole program, made at first use; skeleton() fills it and clearCache() empties
// it.
Cache& cache() {
    static Cache instance;
    return instance;
}

} // namespace

std::shared_ptr<const AnimationClip> ClipLibrary::skeleton(std::string_view path) {
    Cache& store = cache();
    if (auto found = store.clips.find(path); found != store.clips.end())
        return found->second;
    // Tested first so that a missing file gives a ResourceError, while one that is there but
    // cannot be read as a model gives the ControllerError below.
    if (!Resources::exists(path, {".glb"}))
        throw ResourceError(fmt::format("There is no clip {}", path));
    // The model store reads the file once, for the clip and for anything that shows the file's nodes.
    const std::shared_ptr<const ModelPrototype> model = Models::get(path);
    if (!model)
        throw ControllerError(fmt::format("{}: not a glTF binary", path));
    auto clip = std::make_shared<const AnimationClip>(fromModel(*model, path));
    // Reached only when everything above succeeded, so a failed path leaves no entry and is tried
    // afresh next time.
    store.clips.emplace(std::string(path), clip);
    return clip;
}

// Goes past both the clip cache and the model store: each call parses the bytes again and returns
// a clip of the caller's own. The name serves the error messages and a clip that has none.
AnimationClip ClipLibrary::readGlb(std::string_view bytes, std::string_view name) {
    std::string error;
    const std::shared_ptr<const ModelPrototype> model = ModelPrototype::parse(
        std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), std::string(name), &error);
    if (!model)
        throw ControllerError(fmt::format("{}: not a glTF binary: {}", name, error));
    return fromModel(*model, name);
}

AnimationClip ClipLibrary::readInterface(const Value& source, std::string_view name) {
    if (!source.isObject())
        fail(name, "clip", "a clip is an object with \"channels\"");
    AnimationClip clip;
    clip.name = std::string(name);
    // Marks the targets as paths below the animator's object, as opposed to the bone names of a
    // skeleton clip.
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
            // A property that is missing or not a string matches no entry, so it ends in the same
            // error as an unknown word.
            return property.isString() && entry.first == property.asString();
        });
        if (named == std::end(propertyNames))
            fail(name, where, "property is one of position, rotation, scale, color, alpha, active");
        out.property = named->second;
        if (channel["component"].isString())
            out.component = channel["component"].asString();
        // Any other text, or none, keeps the channel's default interpolation without an error.
        if (channel["interpolation"].isString() && channel["interpolation"].asString() == "step")
            out.interpolation = ClipChannel::Interpolation::Step;
        const Value& keys = channel["keys"];
        // An empty list is refused because times.back() is read after the loop.
        if (!keys.isArray() || keys.size() == 0)
            fail(name, where, "keys is a list of [time, value]");
        for (size_t k = 0; k < keys.size(); ++k) {
            const Value& key = keys[k];
            if (!key.isArray() || key.size() != 2 || !key[0].isNumber())
                fail(name, where, "each key is [time, value]");
            const float time = key[0].asFloat();
            // Equal times are allowed, so two keys at 0.5 can make a value jump; only a step back
            // is an error.
            if (!out.times.empty() && time < out.times.back())
                fail(name, where, "keys go forward in time");
            out.times.push_back(time);
            out.values.push_back(readKeyValue(out.property, key[1], name, where));
        }
        // The length grows to the latest key of any channel: channels ending at 0.5 and 1.25 give
        // 1.25.
        clip.length = std::max(clip.length, out.times.back());
        clip.channels.push_back(std::move(out));
    }
    // A given length replaces the measured one even when shorter. A longer one holds the last pose
    // before a loop starts over.
    if (source["length"].isNumber())
        clip.length = source["length"].asFloat();
    return clip;
}

void ClipLibrary::clearCache() {
    // Drops only the store's own references: controllers that hold a clip keep it alive, and the
    // next skeleton() call for its path builds a new one.
    cache().clips.clear();
}

} // namespace vorthane
