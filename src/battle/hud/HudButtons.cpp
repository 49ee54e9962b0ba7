/*
 * Updates the battle's buttons and the shield count, finding their labels and animators on each
 * call instead of keeping them.
 */
#include "battle/hud/HudButtons.h"

#include <algorithm>
#include <fmt/format.h>

#include "battle/hud/PieceHelpers.h"
#include "engine/animation/Animator.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/controls/Label.h"
#include "engine/scene/Object.h"

namespace vorthane {

void CountButton::SetCount(int n) {
    // The first label of any name serves only when no "Count" object exists; a "Count" without a
    // label shows no number.
    Object* count = object().findDescendant("Count");
    if (Label* text = count ? count->getComponent<Label>() : childLabel(*this))
        text->setText(fmt::format("{}", n));
    if (CanvasGroup* group = object().getComponent<CanvasGroup>())
        group->alpha = n != 0 ? 1.0f : 0.4f;
}

void ShieldCount::SetShieldCount(int n) {
    if (Label* text = childLabel(*this))
        text->setText(fmt::format("x {}", n));
}

void ChangeButton::Play() {
    if (Animator* animator = animatorOf(*this))
        animator->setTrigger("Play");
}

void ReloadButton::Play(int totalSteps) {
    if (Animator* animator = animatorOf(*this)) {
        animator->setTrigger("Play");
        // Fits the animation to the reload: 60 steps give speed 0.5, 15 give 2. The minimum of 1
        // prevents division by zero.
        animator->setSpeed(30.0f / float(std::max(1, totalSteps)));
    }
}

} // namespace vorthane
