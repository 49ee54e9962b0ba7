#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace vorthane::Tools {

namespace Rand {
/// True with the given chance in whole percent.
bool CheckPercent(int percent);
/// The indexes 0 .. count − 1 in a random order.
std::vector<int> GetRandomNumbers(int count);
} // namespace Rand

namespace String {
/// Splits at every CR LF pair; empty lines stay, a lone CR or LF stays inside its line.
std::vector<std::string> GetStringLines(std::string_view text);
} // namespace String

/// Bearings on the ground plane in degrees: 0 points toward −y, 90 toward +x, 180 toward +y, 270 toward −x.
namespace Angle {
float GetAngle360(float x1, float y1, float x2, float y2);
/// The signed shortest turn from one bearing to another; a half turn is −180.
float GetAngleChange(float from, float to);
float GetDistance(float x1, float y1, float x2, float y2);
float GetArcX(float angle, float length);
float GetArcY(float angle, float length);
float GetAngleX90(float angle);
/// The bearing of a ray reflected at a mirror line.
float GetOutAngle(float incoming, float mirror);
} // namespace Angle

namespace Curve {
glm::vec3 Bezier3(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t);
glm::vec3 Bezier4(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, const glm::vec3& p4, float t);
} // namespace Curve

} // namespace vorthane::Tools
