/*
 * Samples a cubic Bezier at `frame / mTotalFrame`, giving zero once the curve's own frame reaches
 * its length.
 */
#include "battle/effects/EffectCurve.h"

#include "foundation/Tools.h"

namespace vorthane {

glm::vec3 EffectCurve::GetPoint(int frame) const {
    if (mFrame >= mTotalFrame || mTotalFrame <= 0)
        return glm::vec3(0);
    return Tools::Curve::Bezier4(mP1, mP2, mP3, mP4, float(frame) / float(mTotalFrame));
}

} // namespace vorthane
