/*
 * Shows a flash for a number of steps after each shot. On lights it and turns it to the camera;
 * onStep then rolls it at random and dims it until the countdown ends.
 */
#include "battle/effects/MuzzleFlash.h"

#include "battle/BattleRandom.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace vorthane {

using battle::randFloat;

void MuzzleFlash::onStart() {
    if (mStarted)
        return;
    mStarted = true;
    mLight = object().getComponentInChildren<Light>(true);
    if (mFrameCountdown <= 0)
        object().setActive(false);
}

void MuzzleFlash::roll() {
    const glm::vec3 e = transform().localEuler();
    transform().setLocalEuler({e.x, e.y, randFloat(0, 360)});
}

void MuzzleFlash::On(int steps) {
    // Makes a later onStart return at once, leaving this shot's flash alone.
    mStarted = true;
    if (!mLight)
        mLight = object().getComponentInChildren<Light>(true);
    mFrameCountdown = steps;
    object().setActive(false);
    object().setActive(true);
    if (Camera* camera = Camera::main())
        transform().lookAt(camera->transform().position());
    // Comes after lookAt, because it replaces only the z angle of the rotation found there.
    roll();
    if (mLight) {
        mLight->intensity = 4;
        mLight->transform().setLocalPosition({0, 1, 0});
    }
}

void MuzzleFlash::onStep() {
    roll();
    if (mLight)
        mLight->intensity *= 0.7f;
    if (mFrameCountdown <= 0) {
        object().setActive(false);
        return;
    }
    --mFrameCountdown;
}

} // namespace vorthane
