#include "engine/scene/Tween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorthane {
namespace {

float outBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1 / D)
        return N * t * t;
    if (t < 2 / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

} // namespace

float ease(Ease curve, float t) {
    constexpr float PI = std::numbers::pi_v<float>;
    constexpr float BACK = 1.70158f;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (curve) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1 - (1 - t) * (1 - t) * (1 - t);
    case Ease::InOutCubic:
        return t < 0.5f ? 4 * t * t * t : 1 - 4 * (1 - t) * (1 - t) * (1 - t);
    case Ease::InSine:
        return 1 - std::cos(t * PI / 2);
    case Ease::OutSine:
        return std::sin(t * PI / 2);
    case Ease::InOutSine:
        return (1 - std::cos(t * PI)) / 2;
    case Ease::InBack:
        return t * t * ((BACK + 1) * t - BACK);
    case Ease::OutBack: {
        const float u = t - 1;
        return 1 + u * u * ((BACK + 1) * u + BACK);
    }
    case Ease::OutBounce:
        return outBounce(t);
    }
    return t;
}

} // namespace vorthane
