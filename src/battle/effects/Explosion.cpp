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
    ++mFrame;
}

void ExplosionArea::onCreate() {
    mLight = object().getComponentInChildren<Light>(true);
    transform().setRotation(transform().rotation() * eulerToQuat({0, randFloat(0, 360), 0}));
    mIntencity = 50;
    mTotalFrame = 12;
    if (mLight)
        mLight->intensity = mIntencity;
}

void ExplosionArea::SetLightRange(float range) {
    if (mLight)
        mLight->range = range;
}

void ExplosionArea::onStep() {
    if (mFrame < mTotalFrame) {
        mIntencity = 50.0f * float(mTotalFrame - mFrame) / float(mTotalFrame);
        if (mLight)
            mLight->intensity = mIntencity;
    } else
        destroy(object());
    ++mFrame;
}

} // namespace vorthane
