#pragma once

#include "engine/core/Environment.h"
#include "foundation/Tools.h"

namespace vorthane::battle {

/// A whole number from `min` up to but not including `max`, from the run's seeded generator.
inline int randInt(int min, int max) {
    return environment().random.range(min, max);
}
/// A fraction between `min` and `max`.
inline float randFloat(float min, float max) {
    return environment().random.range(min, max);
}
/// True with a chance in whole percent.
inline bool chance(int percent) {
    return Tools::Rand::CheckPercent(percent);
}

} // namespace vorthane::battle
