#include "engine/animation/AnimationClip.h"

#include <glm/gtc/quaternion.hpp>

namespace vorthane {
namespace {

glm::vec4 blendRotation(const glm::vec4& a, const glm::vec4& b, float t) {
    const glm::quat from(a.w, a.x, a.y, a.z);
    const glm::quat to(b.w, b.x, b.y, b.z);
    const glm::quat mixed = glm::slerp(from, to, t);
    return {mixed.x, mixed.y, mixed.z, mixed.w};
}

} // namespace

glm::vec4 ClipChannel::sample(float time, size_t& cursor) const {
    const size_t count = times.size();
    if (count == 0)
        return glm::vec4(0);
    if (count == 1 || time <= times.front()) {
        cursor = 0;
        return values.front();
    }
    if (time >= times.back()) {
        cursor = count - 1;
        return values.back();
    }
    if (cursor >= count - 1 || times[cursor] > time)
        cursor = 0;
    while (times[cursor + 1] <= time)
        ++cursor;
    const glm::vec4& from = values[cursor];
    if (interpolation == Interpolation::Step || property == ClipProperty::Active)
        return from;
    const glm::vec4& to = values[cursor + 1];
    const float t = (time - times[cursor]) / (times[cursor + 1] - times[cursor]);
    if (property == ClipProperty::Rotation)
        return blendRotation(from, to, t);
    return from + (to - from) * t;
}

} // namespace vorthane
