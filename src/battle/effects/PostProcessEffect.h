#pragma once

#include <glm/vec4.hpp>

namespace vorthane {

/// One full-screen effect of a frame, as the camera draws it: a blur, a ripple, a ring distortion or an overlay.
struct PostProcessEffect {
    enum PPE_TYPE { BLUR = 0, RIPPLE = 1, SHOCKWAVE = 2, OVERLAY = 3 };

    PPE_TYPE mPPE = BLUR;
    glm::vec4 mColor{1};
    glm::vec4 mAddColor{0, 0, 0, 1};
    /// The effect's size: blur size, ripple size, ring size or overlay size; nothing is drawn at 0 or less.
    float mSize = 0;
    float mRippleCycle = 0;
    float mShockwaveCenterX = 0.5f;
    float mShockwaveCenterY = 0.5f;

    static PostProcessEffect Blur(glm::vec4 color, glm::vec4 add, float size) { return {BLUR, color, add, size}; }
    static PostProcessEffect Ripple(glm::vec4 color, glm::vec4 add, float size, float cycle) {
        return {RIPPLE, color, add, size, cycle};
    }
    static PostProcessEffect Shockwave(glm::vec4 color, glm::vec4 add, float size, float x, float y) {
        return {SHOCKWAVE, color, add, size, 0, x, y};
    }
    static PostProcessEffect Overlay(glm::vec4 color, glm::vec4 add, float size) { return {OVERLAY, color, add, size}; }
};

} // namespace vorthane
