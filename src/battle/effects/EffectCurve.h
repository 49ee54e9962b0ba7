#pragma once

#include <glm/vec3.hpp>

namespace vorthane {

/// The intensity of a timed condition over its length: a cubic curve through four control points, sampled at a
/// frame of its total.
class EffectCurve {
public:
    EffectCurve() = default;
    EffectCurve(glm::vec3 p1, glm::vec3 p2, glm::vec3 p3, glm::vec3 p4, int totalFrame)
        : mP1(p1), mP2(p2), mP3(p3), mP4(p4), mTotalFrame(totalFrame) {}

    void Step() {
        if (mFrame < mTotalFrame)
            ++mFrame;
    }
    void SetFrame(int frame) { mFrame = frame; }
    int GetFrame() const { return mFrame; }
    glm::vec3 GetPoint() const { return GetPoint(mFrame); }
    /// The point at `frame` while the curve's own frame is inside its length, else zero.
    glm::vec3 GetPoint(int frame) const;

private:
    glm::vec3 mP1{0}, mP2{0}, mP3{0}, mP4{0};
    int mFrame = 0;
    int mTotalFrame = 0;
};

} // namespace vorthane
