/*
 * Turns the key poses of a TOML clip into bone tracks sampled against a rig. readClip checks and
 * collects the keys in file order, sorts them by time, then spreads their values over one Track
 * per bone and channel. Tracks hold changes relative to the rest pose, and the final loop combines
 * them with each bone's own transform. Both samplers, smooth and linear, treat a loop as the same
 * keys repeating one clip length apart.
 */
#include "bake/model/Clip.h"

#include "bake/common/Bakery.h"
#include "bake/model/TomlFields.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <set>

namespace vorthane::bake {
namespace {

enum class Channel { Rotate, Move, Scale };

struct Key {
    float time;
    glm::vec3 value;
};

/// One channel of one bone: its keys in time order.
using Track = std::vector<Key>;

/// The key values a pose gives, by bone and channel. A pose at rest holds every moving bone at its rest pose,
/// but for those it names.
struct Pose {
    std::map<std::pair<std::string, Channel>, glm::vec3> values;
    bool rest = false;
};

// Mirrors across the plane x = 0. A turn about x survives the mirror while those about y and z
// reverse, so angles (10, 20, 30) become (10, -20, -30); a scale has no side to swap.
glm::vec3 mirrorValue(Channel channel, glm::vec3 value) {
    if (channel == Channel::Rotate)
        return {value.x, -value.y, -value.z};
    if (channel == Channel::Move)
        return {-value.x, value.y, value.z};
    return value;
}

/// A cubic through the keys, its slope at each key set by its neighbours, so that motion eases through poses;
/// it stays still at the ends of a clip that does not loop.
glm::vec3 smooth(const Track& track, float time, bool loop, float length) {
    const size_t count = track.size();
    // Accepts an index past either end. Without a loop the end key repeats; with one, the index
    // wraps and the time shifts by whole clip lengths. For keys at 0.2 and 0.6 in a clip of length
    // 1, index -1 gives the second key at time -0.4.
    const auto keyAt = [&](ptrdiff_t index) {
        if (!loop)
            return track[static_cast<size_t>(std::clamp<ptrdiff_t>(index, 0, static_cast<ptrdiff_t>(count) - 1))];
        const ptrdiff_t n = static_cast<ptrdiff_t>(count);
        const ptrdiff_t wrapped = ((index % n) + n) % n;
        Key key = track[static_cast<size_t>(wrapped)];
        const ptrdiff_t loops = (index - wrapped) / n;
        key.time += length * static_cast<float>(loops);
        return key;
    };
    ptrdiff_t segment = -1;
    while (segment + 1 < static_cast<ptrdiff_t>(count) && track[static_cast<size_t>(segment + 1)].time <= time)
        ++segment;
    if (!loop && (segment < 0 || segment + 1 >= static_cast<ptrdiff_t>(count)))
        return track[static_cast<size_t>(std::max<ptrdiff_t>(segment, 0))].value;
    const Key a = keyAt(segment), b = keyAt(segment + 1);
    const auto slope = [&](ptrdiff_t index) {
        if (!loop && (index <= 0 || index >= static_cast<ptrdiff_t>(count) - 1))
            return glm::vec3(0);
        // The slope is in units per second: values 0, 10 and 40 at 0, 1 and 2 seconds give 20 at
        // the middle key.
        const Key before = keyAt(index - 1), after = keyAt(index + 1);
        return (after.value - before.value) / std::max(after.time - before.time, 1e-6f);
    };
    const float span = std::max(b.time - a.time, 1e-6f);
    const float t = (time - a.time) / span;
    const float t2 = t * t, t3 = t2 * t;
    // Hermite weights expect slopes per unit of t, so the slopes per second are scaled by the
    // span. At t = 0 only a.value remains, so the curve passes through its keys.
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * span * slope(segment) + (-2 * t3 + 3 * t2) * b.value +
           (t3 - t2) * span * slope(segment + 1);
}

glm::vec3 linear(const Track& track, float time, bool loop, float length, bool step) {
    size_t after = 0;
    while (after < track.size() && track[after].time <= time)
        ++after;
    // Before the first key, a loop looks one length later, between the last key and the first
    // one's return. One extra call is enough, as readClip lets no key lie past the length.
    if (after == 0)
        return loop ? linear(track, time + length, loop, length, step) : track.front().value;
    const Key& a = track[after - 1];
    if (step)
        return a.value;
    Key b;
    if (after < track.size())
        b = track[after];
    else if (loop)
        b = {track.front().time + length, track.front().value};
    else
        return a.value;
    return glm::mix(a.value, b.value, (time - a.time) / std::max(b.time - a.time, 1e-6f));
}

} // namespace

SampledClip readClip(const std::string& text, const std::filesystem::path& file, const Model& rig) {
    const toml::table table = parseToml(text, file);
    TomlFields fields(table, file);
    SampledClip clip;
    clip.name = file.stem().string();
    clip.loop = fields.flag("loop", false);
    const float fps = static_cast<float>(fields.number("fps", 30));
    if (fps <= 0)
        fields.fail("fps", "must be above zero");
    const std::string interpolation = fields.text("interpolation", "smooth");
    if (interpolation != "smooth" && interpolation != "linear" && interpolation != "step")
        fields.fail("interpolation", "must be \"smooth\", \"linear\" or \"step\"");
    clip.interpolation =
        interpolation == "step" ? SampledClip::Interpolation::Step : SampledClip::Interpolation::Linear;
    const std::optional<double> lengthFrames = fields.number("length");

    std::vector<std::pair<float, Pose>> poses;
    // Keys given by frame, under the rounded frame number, for mirror_of to look up. Only keys
    // higher up in the file are there yet, and keys given by time are not entered.
    std::map<int, Pose> byFrame;
    std::vector<TomlFields> keys = fields.tables("key");
    if (keys.empty())
        fields.fail(nullptr, "a clip needs at least one [[key]]");
    for (TomlFields& key : keys) {
        const std::optional<double> frame = key.number("frame");
        const std::optional<double> seconds = key.number("time");
        if (frame.has_value() == seconds.has_value())
            key.fail(nullptr, "a key needs either a frame or a time");
        const float time = frame ? static_cast<float>(*frame) / fps : static_cast<float>(*seconds);
        if (time < 0)
            key.fail(frame ? "frame" : "time", "cannot be below zero");
        Pose pose;
        // The mirrored values go in first, so that whatever this key spells out itself replaces
        // them.
        if (const std::optional<double> source = key.number("mirror_of")) {
            const auto found = byFrame.find(static_cast<int>(std::lround(*source)));
            if (found == byFrame.end())
                key.fail("mirror_of", "names no earlier key's frame");
            pose.rest = found->second.rest;
            for (const auto& [where, value] : found->second.values) {
                // A bone whose counterpart is not in the rig keeps its own name, but its value is
                // still mirrored.
                const std::string bone = otherSide(where.first).value_or(where.first);
                pose.values[{rig.findBone(bone) < 0 ? where.first : bone, where.second}] =
                    mirrorValue(where.second, value);
            }
        }
        pose.rest = key.flag("rest", pose.rest);
        for (const auto& [name, node] : key.table()) {
            const std::string bone(name.str());
            if (bone == "frame" || bone == "time" || bone == "mirror_of" || bone == "rest")
                continue;
            std::ignore = key.find(bone);
            if (rig.findBone(bone) < 0)
                key.fail(&node, fmt::format("the rig has no bone named '{}'", bone));
            if (node.is_array()) {
                const std::vector<double> value = TomlFields::numbers(node, 3, key);
                pose.values[{bone, Channel::Rotate}] = glm::vec3(value[0], value[1], value[2]);
                continue;
            }
            if (!node.is_table())
                key.fail(&node, "a bone's pose is [x, y, z] degrees or { rotate, move, scale }");
            TomlFields channels(*node.as_table(), file);
            if (channels.has("rotate"))
                pose.values[{bone, Channel::Rotate}] = channels.vec3("rotate", glm::vec3(0));
            if (channels.has("move"))
                pose.values[{bone, Channel::Move}] = channels.vec3("move", glm::vec3(0));
            if (channels.has("scale"))
                pose.values[{bone, Channel::Scale}] = channels.scale("scale");
            channels.finish();
        }
        key.finish();
        if (frame)
            byFrame[static_cast<int>(std::lround(*frame))] = pose;
        // Times are compared in seconds, so a key by frame can clash with one by time: at 30 fps,
        // frame 15 and time 0.5 are the same.
        if (std::any_of(poses.begin(), poses.end(), [&](const auto& other) { return other.first == time; }))
            key.fail(nullptr, "a second key at the same time");
        poses.emplace_back(time, std::move(pose));
    }
    // Keys may be written in any order, but the tracks are filled in the order of the poses, and
    // both samplers rely on rising times.
    std::sort(poses.begin(), poses.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const float last = poses.back().first;
    // Without a given length the clip ends at its last key but lasts at least one frame, so a lone
    // key at frame 0 still gives a clip with a duration.
    const float length = lengthFrames ? static_cast<float>(*lengthFrames) / fps : std::max(last, 1 / fps);
    if (length < last)
        fields.fail("length", "ends before the last key");
    fields.finish();

    // This set must be complete before any track is built, because a rest pose also pins bones
    // that only later keys move.
    std::set<std::pair<std::string, Channel>> moving;
    for (const auto& [time, pose] : poses)
        for (const auto& [where, value] : pose.values)
            moving.insert(where);
    std::map<std::pair<int, Channel>, Track> tracks;
    for (auto& [time, pose] : poses) {
        // try_emplace keeps the values the pose names and fills the gaps with neutral ones.
        // Without the flag, an omitted bone gets no key here and interpolates straight past this
        // pose.
        if (pose.rest)
            for (const auto& where : moving)
                pose.values.try_emplace(where, where.second == Channel::Scale ? glm::vec3(1) : glm::vec3(0));
        for (const auto& [where, value] : pose.values)
            tracks[{rig.findBone(where.first), where.second}].push_back({time, value});
    }

    // A smooth clip is sampled on every frame, and played back linearly in between; the others keep their keys.
    std::set<float> times = {0.0f, length};
    if (interpolation == "smooth") {
        const int frames = static_cast<int>(std::lround(length * fps));
        // Rounding can put the last frame past the end, hence the min: a length of 10.6 frames
        // runs to frame 11, which is pulled back to 10.6. At 10.4 the loop stops at 10, and the
        // end is already in the set.
        for (int frame = 0; frame <= frames; ++frame)
            times.insert(std::min(static_cast<float>(frame) / fps, length));
    } else {
        for (const auto& [time, pose] : poses)
            times.insert(time);
    }
    clip.times.assign(times.begin(), times.end());

    const auto sample = [&](const Track& track, float time) {
        return interpolation == "smooth" ? smooth(track, time, clip.loop, length)
                                         : linear(track, time, clip.loop, length, interpolation == "step");
    };
    for (size_t index = 0; index < rig.bones.size(); ++index) {
        const Bone& bone = rig.bones[index];
        const int boneIndex = static_cast<int>(index);
        std::vector<glm::quat>& rotations = clip.rotations[boneIndex];
        const auto rotate = tracks.find({boneIndex, Channel::Rotate});
        for (float time : clip.times) {
            // With the rest rotation on the left, the key's angles turn the bone about its own
            // rest axes. A bone without a track repeats its rest rotation at each time.
            glm::quat rotation = bone.rotation;
            if (rotate != tracks.end())
                rotation = bone.rotation * eulerDegrees(sample(rotate->second, time));
            // Neighbouring keys on the same side of the sphere turn the short way.
            if (!rotations.empty() && glm::dot(rotations.back(), rotation) < 0)
                rotation = -rotation;
            rotations.push_back(glm::normalize(rotation));
        }
        if (const auto move = tracks.find({boneIndex, Channel::Move}); move != tracks.end())
            for (float time : clip.times)
                clip.positions[boneIndex].push_back(bone.position + sample(move->second, time));
        if (const auto scale = tracks.find({boneIndex, Channel::Scale}); scale != tracks.end())
            for (float time : clip.times)
                clip.scales[boneIndex].push_back(bone.scale * sample(scale->second, time));
    }
    return clip;
}

} // namespace vorthane::bake
