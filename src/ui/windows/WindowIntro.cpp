/*
 * Runs a tween from 0 to 1 whenever the window is enabled, and apply turns its value into scale
 * and alpha.
 */
#include "ui/windows/WindowIntro.h"

#include "engine/controls/CanvasGroup.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

void WindowIntro::onEnable() {
    // Puts the window in its start state without waiting for the tween's first step.
    apply(0);
    TweenSpec spec;
    spec.from = 0;
    spec.to = 1;
    spec.duration = duration;
    spec.ease = Ease::OutCubic;
    spec.unscaled = true;
    spec.onUpdate = [this](float t) { apply(t); };
    mTween = tween(std::move(spec));
}

void WindowIntro::onDisable() {
    mTween.kill();
    // A window disabled half way is left at full size and opacity.
    apply(1);
}

void WindowIntro::apply(float t) {
    // With fromScale 0.9, a t of 0.5 gives 0.95.
    float scale = fromScale + (1 - fromScale) * t;
    transform().setLocalScale({scale, scale, 1});
    if (auto* group = object().getComponent<CanvasGroup>())
        group->alpha = fromAlpha + (1 - fromAlpha) * t;
}

void WindowIntro::describe(Fields& fields) {
    fields.field("duration", duration);
    fields.field("fromScale", fromScale);
    fields.field("fromAlpha", fromAlpha);
}

} // namespace vorthane
