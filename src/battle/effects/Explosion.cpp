/*
 * Runs the explosion's own countdown, and sets up its flash by taking the light and turning the
 * object at random about the vertical axis.
 */
#include "battle/effects/Explosion.h"

#include "battle/BattleRandom.h"
#include "engine/core/MathUtil.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"

namespace vorthane {

using battle::randFloat;

void Explosion::onStep() {
    if (mFrame >= 12) {
        destroy(object());
        return;
    }
    // Twelve steps count from 0 to 12; the thirteenth destroys the object.
    ++mFrame;
}

void ExplosionArea::onCreate() {
    takeLight();
    transform().setRotation(transform().rotation() * eulerToQuat({0, randFloat(0, 360), 0}));
}

void ExplosionArea::SetLightRange(float range) {
    if (mLight)
        mLight->range = range;
}

} // namespace vorthane
