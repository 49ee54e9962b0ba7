#pragma once

#include "engine/animation/AnimatedColor.h"
#include "engine/scene/Component.h"

namespace vorthane {

/// Fades, locks or lets fingers through a whole branch of the interface at once.
class CanvasGroup : public Component, public AnimatedColor {
public:
    float alpha = 1;
    /// Controls below take no presses while false (they still stop fingers).
    bool interactable = true;
    /// While false, fingers pass through everything below as if it were not there.
    bool blocksRaycasts = true;

    void describe(Fields& fields) override;

    /// Interface clips fade the group through its alpha.
    glm::vec4 animatedColor() const override { return {1, 1, 1, alpha}; }
    void setAnimatedColor(glm::vec4 color) override { alpha = color.a; }
};

} // namespace vorthane
