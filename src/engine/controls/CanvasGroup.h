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
};

} // namespace vorthane
