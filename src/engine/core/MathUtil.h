#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vorthane {

/// Space is left-handed: +x right, +y up, +z forward. Euler angles are degrees applied z, then x, then y, so that a
/// positive pitch (x) looks down and a positive yaw (y) turns right.
glm::quat eulerToQuat(glm::vec3 degrees);
/// The inverse of eulerToQuat, each angle in 0..360 (a pitch of -10 reads 350).
glm::vec3 quatToEuler(glm::quat rotation);

/// The same angle brought into -180..180.
float normalizeAngle(float degrees);
/// The shortest signed difference from `from` to `to`, in -180..180.
float deltaAngle(float from, float to);

float moveTowards(float current, float target, float maxDelta);
float lerpUnclamped(float from, float to, float t);
/// Where `value` lies between `from` and `to`, clamped to 0..1; 0 when they are equal.
float inverseLerp(float from, float to, float value);

/// A rotation that looks along `forward` with `up` as near to up as it can be.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

} // namespace vorthane
