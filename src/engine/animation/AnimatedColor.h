#pragma once

#include <glm/glm.hpp>

namespace vorthane {

/// A control whose colour an interface clip can animate: an image's or a label's tint, or a group's alpha (then only
/// the alpha counts). Clips that fade alpha alone change only the fourth number.
class AnimatedColor {
public:
    virtual ~AnimatedColor() = default;
    virtual glm::vec4 animatedColor() const = 0;
    virtual void setAnimatedColor(glm::vec4 color) = 0;
};

} // namespace vorthane
