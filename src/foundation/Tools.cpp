/*
 * Helpers for random order, line splitting, plane bearings and Bezier curves. The angle functions
 * share one convention, in which y grows downward from bearing 0, and the axis cases are handled
 * apart to give exact results. Random results come from the environment's shared generator, so
 * calls that use it affect later draws.
 */
#include "foundation/Tools.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "engine/core/Environment.h"
#include "foundation/StaticTools.h"

namespace vorthane::Tools {

bool Rand::CheckPercent(int percent) {
    return StaticTools::isProbability(percent);
}

// Fills the list in order and then swaps every slot with a drawn one, so each index stays in
// exactly once. A count of 0 or less gives an empty list.
std::vector<int> Rand::GetRandomNumbers(int count) {
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    for (int i = 0; i < count; ++i)
        std::swap(order[static_cast<size_t>(i)], order[static_cast<size_t>(environment().random.range(0, count))]);
    return order;
}

std::vector<std::string> String::GetStringLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string_view::npos; start = at + 2)
        lines.emplace_back(text.substr(start, at - start));
    // The rest after the last pair is always added: an empty text gives one empty line, and a text
    // ending in CR LF gives an empty last line.
    lines.emplace_back(text.substr(start));
    return lines;
}

namespace {

constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;

// fmod keeps the sign of its input, so −90 stays −90 and needs the added turn to become 270.
float wrap360(float angle) {
    angle = std::fmod(angle, 360.0f);
    return angle < 0 ? angle + 360.0f : angle;
}

} // namespace

float Angle::GetAngle360(float x1, float y1, float x2, float y2) {
    // The arc tangent covers half a turn, and the side of the second point picks the other half.
    // From the origin, (1, −1) gives −45 + 90 = 45 and (−1, 0) gives 270.
    if (x2 - x1 != 0)
        return std::atan((y2 - y1) / (x2 - x1)) * DEGREES + (x1 <= x2 ? 90.0f : 270.0f);
    if (y1 > y2)
        return 0;
    if (y1 < y2)
        return 180;
    // Two equal points have no bearing, so a random one is drawn.
    return environment().random.range(0.0f, 360.0f);
}

float Angle::GetAngleChange(float from, float to) {
    // The turns both ways are compared: 350 to 10 gives 20 against 340 and returns 20, while 10 to
    // 350 returns −20.
    const float a = wrap360(to - from);
    const float b = wrap360(from - to);
    return a < b ? a : -b;
}

float Angle::GetDistance(float x1, float y1, float x2, float y2) {
    return std::hypot(x2 - x1, y2 - y1);
}

float Angle::GetArcX(float angle, float length) {
    angle = wrap360(angle);
    // Exact on the axes, where the sine of a rounded angle would leave a small remainder.
    if (angle == 0 || angle == 180)
        return 0;
    if (angle == 90)
        return length;
    if (angle == 270)
        return -length;
    return length * std::sin(angle / DEGREES);
}

float Angle::GetArcY(float angle, float length) {
    angle = wrap360(angle);
    if (angle == 0)
        return -length;
    if (angle == 90 || angle == 270)
        return 0;
    if (angle == 180)
        return length;
    return -length * std::cos(angle / DEGREES);
}

// Folds a bearing of 0 .. 360 into −90 .. 90, mirroring the +y half onto the −y half and keeping
// the x side: 120 gives 60 and 200 gives −20.
float Angle::GetAngleX90(float angle) {
    if (angle > 90 && angle < 270)
        angle = wrap360(180 - angle);
    return angle > 90 ? angle - 360 : angle;
}

float Angle::GetOutAngle(float incoming, float mirror) {
    // The line's normal. A line has two bearings half a turn apart, so the larger is reduced
    // first.
    const float m = (mirror > 180 ? mirror - 180 : mirror) + 90;
    const float i = incoming + 180 > 360 ? incoming + 180 - 360 : incoming + 180;
    // Mirrors the reversed ray at the normal: a mirror of 90 and an incoming 45 give 2 · 180 − 225
    // = 135. For inputs of 0 .. 360 a single correction brings the result back into that range.
    float out = 2 * m - i;
    if (out < 0)
        out += 360;
    else if (out > 360)
        out -= 360;
    return out;
}

glm::vec3 Curve::Bezier3(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float t) {
    const float u = 1 - t;
    // The weights add up to 1, so t = 0 gives p1 and t = 1 gives p3. The curve is only pulled
    // toward p2: halfway the weights are 1/4, 1/2 and 1/4.
    return u * u * p1 + 2 * u * t * p2 + t * t * p3;
}

glm::vec3 Curve::Bezier4(const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, const glm::vec3& p4, float t) {
    const float u = 1 - t;
    return u * u * u * p1 + 3 * t * u * u * p2 + 3 * t * t * u * p3 + t * t * t * p4;
}

} // namespace vorthane::Tools
