/*
 * Converts between Euler angles and quaternions, and does small sums on angles and numbers. The
 * angle functions build on wrap360, which brings a value into 0 up to but not including 360.
 */
#include "engine/core/MathUtil.h"

#include <algorithm>
#include <cmath>

namespace vorthane {
namespace {

float wrap360(float degrees) {
    // fmod keeps the sign of its input: -10 stays -10 and becomes 350 below.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0)
        wrapped += 360.0f;
    // Rounding can bring a tiny negative angle up to exactly 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace

glm::quat eulerToQuat(glm::vec3 degrees) {
    const glm::vec3 radians = glm::radians(degrees);
    const glm::quat x = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    const glm::quat y = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    const glm::quat z = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: z, then x, then y.
    return y * x * z;
}

glm::vec3 quatToEuler(glm::quat rotation) {
    // The matrix is Ry * Rx * Rz; m[column][row].
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the entry slightly past 1, where asin gives NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    if (std::abs(sinX) < 0.99999f) {
        // Both arguments carry the factor cos x, which is positive here and so does not change the
        // angle.
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: z and y turn about the same axis, so z takes none of it.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {wrap360(glm::degrees(x)), wrap360(glm::degrees(y)), wrap360(glm::degrees(z))};
}

float normalizeAngle(float degrees) {
    float wrapped = wrap360(degrees);
    // 350 becomes -10, while exactly 180 stays 180.
    return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}

float deltaAngle(float from, float to) {
    // From 350 to 10 the difference is -340, which wraps to 20.
    return normalizeAngle(to - from);
}

float moveTowards(float current, float target, float maxDelta) {
    // Landing on the target when it is within reach prevents overshooting it.
    if (std::abs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float lerpUnclamped(float from, float to, float t) {
    return from + (to - from) * t;
}

float inverseLerp(float from, float to, float value) {
    if (from == to)
        return 0;
    return std::clamp((value - from) / (to - from), 0.0f, 1.0f);
}

glm::quat lookRotation(glm::vec3 forward, glm::vec3 up) {
    const float length = glm::length(forward);
    if (length < 1e-6f)
        return glm::quat(1, 0, 0, 0);
    const glm::vec3 f = forward / length;
    glm::vec3 r = glm::cross(up, f);
    // The cross product vanishes when up is parallel to forward, so another axis stands in: y, or
    // x when forward itself is close to y.
    if (glm::length(r) < 1e-6f)
        r = glm::cross(std::abs(f.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), f);
    r = glm::normalize(r);
    // f and r are perpendicular unit vectors, so u needs no normalizing.
    const glm::vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3(r, u, f));
}

} // namespace vorthane
