/*
 * Switches the battle interface through its animator and canvas group together. The object itself
 * stays active, so acceptsInput reads the group's blocksRaycasts, which Show and Hide set.
 */
#include "battle/hud/MainUI.h"

#include "battle/hud/PieceHelpers.h"
#include "engine/animation/Animator.h"
#include "engine/controls/CanvasGroup.h"
#include "engine/scene/Object.h"

namespace vorthane {

void MainUI::Show() {
    if (Animator* animator = animatorOf(*this))
        animator->setBool("Show", true);
    if (CanvasGroup* group = object().getComponent<CanvasGroup>()) {
        group->alpha = 1;
        group->blocksRaycasts = true;
        group->interactable = true;
    }
}

void MainUI::Hide() {
    if (Animator* animator = animatorOf(*this))
        animator->setBool("Show", false);
    if (CanvasGroup* group = object().getComponent<CanvasGroup>()) {
        group->alpha = 0;
        group->blocksRaycasts = false;
        group->interactable = false;
    }
}

// An interface without a canvas group takes input whenever it is active in the hierarchy.
bool MainUI::acceptsInput() const {
    const CanvasGroup* group = object().getComponent<CanvasGroup>();
    return object().activeInHierarchy() && (!group || group->blocksRaycasts);
}

} // namespace vorthane
