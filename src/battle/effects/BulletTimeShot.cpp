/*
 * Shows an overlay for a few steps each time Play is called, then hides the object rather than
 * destroying it, so the same one serves again. Play restarts the step count, so a call during
 * display extends it.
 */
#include "battle/effects/BulletTimeShot.h"

#include "battle/BattleRandom.h"
#include "engine/animation/Animator.h"
#include "engine/core/MathUtil.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vorthane {

using battle::randInt;

void BulletTimeShot::onCreate() {
    if (Animator* animator = object().getComponentInChildren<Animator>(true))
        mAnimator = animator->handle();
}

void BulletTimeShot::Play() {
    object().setActive(true);
    mFrame = 0;
    if (auto* animator = dynamic_cast<Animator*>(mAnimator.get()))
        animator->setTrigger("Play");
    // The random turn is added to the current rotation, so successive shots look different.
    transform().setLocalRotation(transform().localRotation() * eulerToQuat({0, float(randInt(0, 360)), 0}));
}

void BulletTimeShot::onStep() {
    ++mFrame;
    if (mFrame > 10)
        object().setActive(false);
}

} // namespace vorthane
