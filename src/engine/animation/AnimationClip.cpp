#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace vorthane {
namespace {

// Keys a few degrees apart, as a baked skeleton clip has them, blend straight and normalised, which is as good as an
// arc and far cheaper; keys further apart, as an interface clip may have them, turn at an even pace along the arc.
glm::vec4 blendRotation(const glm::vec4& a, const glm::vec4& b, float t) {
    const float cosine = glm::dot(a, b);
    const glm::vec4 to = cosine < 0 ? -b : b;
    if (std::abs(cosine) > 0.995f)
        return glm::normalize(a + (to - a) * t);
    const float angle = std::acos(std::min(std::abs(cosine), 1.f));
    return (a * std::sin((1 - t) * angle) + to * std::sin(t * angle)) / std::sin(angle);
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
