/*
 * Drives short-lived battle effects that count their own steps and then remove themselves.
 * Explosions, hit effects, shockwaves and sparks destroy their object at the end, while the muzzle
 * flash and bullet time overlay only hide theirs and are started again through On and Play. Lights
 * are dimmed in onStep, so the length of a fade depends on steps, not on drawn frames.
 */
#include "battle/effects/EffectComponents.h"

#include "battle/BattleRandom.h"
#include "battle/GameProcess.h"
#include "engine/animation/Animator.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Transform.h"
#include "foundation/Tools.h"

namespace vorthane {

using battle::randFloat;
using battle::randInt;

void Explosion::onStep() {
    // Twelve steps are counted, and the thirteenth destroys the object.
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
        // The light fades in a straight line: 50 at frame 0, 25 at frame 6, and the object goes at
        // frame 12.
        mIntencity = 50.0f * float(mTotalFrame - mFrame) / float(mTotalFrame);
        if (mLight)
            mLight->intensity = mIntencity;
    } else
        destroy(object());
    ++mFrame;
}

void HitEffect::onStart() {
    mLight = object().getComponentInChildren<Light>(true);
    mIntencity = 35;
    mTotalFrame = 15;
    if (mLight)
        mLight->intensity = mIntencity;
}

void HitEffect::onStep() {
    if (mFrame < mTotalFrame) {
        // Each step keeps 80% of the light, so it falls quickly at first: 35, 28, 22.4.
        mIntencity *= 0.8f;
        if (mLight)
            mLight->intensity = mIntencity;
    } else
        destroy(object());
    ++mFrame;
}

void MuzzleFlash::onStart() {
    // On may run before onStart and sets the same flag; onStart then leaves at once and cannot
    // hide a flash that was just fired.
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
    mStarted = true;
    if (!mLight)
        mLight = object().getComponentInChildren<Light>(true);
    mFrameCountdown = steps;
    // Switching off first makes the activation a real change even if the last flash is still
    // showing.
    object().setActive(false);
    object().setActive(true);
    if (Camera* camera = Camera::main())
        transform().lookAt(camera->transform().position());
    // The roll has to follow lookAt, which sets the whole rotation; it replaces just the z angle.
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
    // The countdown is tested before it is lowered, so On(1) survives one step and is hidden on
    // the next.
    if (mFrameCountdown <= 0) {
        object().setActive(false);
        return;
    }
    --mFrameCountdown;
}

void Shockwave::Init(float x, float y, float size, float speed) {
    mX = x;
    mY = y;
    mSize = size;
    // The speed is kept above zero so that the size keeps growing towards 1.5, where the object is
    // destroyed.
    mSpeed = speed <= 0 ? 0.001f : speed;
}

void Shockwave::onStep() {
    if (mSize >= 1.5f)
        destroy(object());
    else
        mSize += mSpeed;
}

void BulletTimeShot::onCreate() {
    if (Animator* animator = object().getComponentInChildren<Animator>(true))
        mAnimator = animator->handle();
}

void BulletTimeShot::Play() {
    object().setActive(true);
    mFrame = 0;
    // The handle holds a plain Component, so the cast gives null when no animator was found, and
    // the overlay then shows without the trigger.
    if (auto* animator = dynamic_cast<Animator*>(mAnimator.get()))
        animator->setTrigger("Play");
    transform().setLocalRotation(transform().localRotation() * eulerToQuat({0, float(randInt(0, 360)), 0}));
}

void BulletTimeShot::onStep() {
    ++mFrame;
    if (mFrame > 10)
        object().setActive(false);
}

void Spark::onStart() {
    // A scale set earlier through SetScale is kept; zero or less becomes 1, so the final shrink
    // has a size to start from.
    mScale = mScale <= 0 ? 1 : mScale;
    mFrame = 0;
    mTotalFrame = float(randInt(10, 100));
    mBounceCount = randInt(2, 4);
}

void Spark::SetScale(float scale) {
    mScale = scale;
    transform().setLocalScale({scale, scale, 1});
}

void Spark::SetColor(glm::vec4 color) {
    for (MeshRenderer* renderer : object().getComponentsInChildren<MeshRenderer>(true))
        renderer->material().setColor("_Color", color);
    for (ParticleSystem* particles : object().getComponentsInChildren<ParticleSystem>(true)) {
        // Both ends of the colour range get the same value, so particles do not vary between two
        // colours.
        particles->settings().colourMin = color;
        particles->settings().colourMax = color;
    }
}

void Spark::onFrame() {
    if (!mRigidBody)
        return;
    const glm::vec3 v = mRigidBody->velocity();
    // Turns the spark about z to follow its flight direction in the x-y plane, keeping the other
    // two angles.
    const float a = Tools::Angle::GetAngle360(0, 0, v.x, v.y);
    const glm::vec3 e = transform().euler();
    transform().setEuler({e.x, e.y, -a});
}

void Spark::onStep() {
    if (mFrame >= mTotalFrame) {
        destroy(object());
        return;
    }
    // The spark shrinks over its last five steps: with a total of 50 and scale 1, frame 48 gives
    // 0.4.
    if (mFrame > mTotalFrame - 5) {
        const float s = (mTotalFrame - mFrame) * mScale / 5;
        transform().setLocalScale({s, s, 1});
    }
    mFrame += 1;
}

void Spark::onContactBegin(const Contact& contact) {
    if (!contact.otherObject || contact.otherObject->name() != "Floor")
        return;
    --mBounceCount;
    // After its last allowed bounce the spark jumps to the five-step shrink. The outer max stops a
    // spark already further along from being set back.
    if (mBounceCount <= 0)
        mFrame = std::max(mFrame, std::max(0.0f, mTotalFrame - 5));
}

void Spark::onContactStay(const Contact& contact) {
    // Resting on the floor leaves at most 20 more steps: a total of 100 jumps to frame 80. Totals
    // can be as low as 10, hence the floor at 0.
    if (contact.otherObject && contact.otherObject->name() == "Floor")
        mFrame = std::max(mFrame, std::max(0.0f, mTotalFrame - 20));
}

} // namespace vorthane
