/*
 * Shakes an icon at intervals counted in frames. onFrame advances a running shake and starts the
 * next one when the counter passes its limit; shakeObject stores the resting pose, step moves
 * through the strong and fading phases, and place sets a random pose around the stored one. finish
 * restores that pose, also when the component is destroyed in mid-shake.
 */
#include "lobby/cards/LotteryIconMgr.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Transform.h"
#include "foundation/Log.h"

namespace vorthane {

void LotteryIconMgr::describe(Fields& fields) {
    fields.ref("icon", mIcon);
    fields.field("radius", mRadius);
    fields.field("angle", mAngle);
}

void LotteryIconMgr::onStart() {
    iFramCount = 0;
}

void LotteryIconMgr::onFrame() {
    // A running shake is stepped before a new one can start, since shakeObject takes its own first
    // step and would otherwise be stepped twice in that frame.
    if (shaking)
        step(Time::get().deltaTime);
    if (++iFramCount > FIRST_SHAKE_FRAME) {
        shakeObject(mIcon.get(), SHAKE_DURATION, SHAKE_DECREASE_POINT, false);
        // The counter restarts at 100 - 300 = -200, so it needs 301 more frames to reach 101 and
        // pass the limit again.
        iFramCount = FIRST_SHAKE_FRAME - FRAMES_BETWEEN;
    }
}

void LotteryIconMgr::onDestroy() {
    if (shaking)
        finish();
}

void LotteryIconMgr::shakeObject(Object* target, float duration, float decreasePoint, bool is2D) {
    if (shaking || !target)
        return;
    // The defaults pass with 0.2 against 0.3; equal values are refused.
    if (decreasePoint >= duration) {
        Log::Print("decreasePoint must be less than totalShakeDuration...Exiting");
        return;
    }
    shaking = true;
    mTarget = target->handle();
    mPhase = Phase::STRONG;
    mCounter = 0;
    mDuration = duration;
    mDecreasePoint = decreasePoint;
    mIs2D = is2D;
    mPosition = target->transform().localPosition();
    mRotation = target->transform().localRotation();
    step(Time::get().deltaTime);
}

void LotteryIconMgr::step(float deltaTime) {
    if (!mTarget) {
        shaking = false;
        return;
    }
    if (mPhase == Phase::STRONG) {
        mCounter += deltaTime;
        place(mRadius, mAngle);
        if (mCounter >= mDecreasePoint || mCounter >= mDuration) {
            mPhase = Phase::FADING;
            mCounter = 0;
        }
        return;
    }
    // The fading phase is measured against mDecreasePoint as well, so with 0.2 the whole shake
    // takes about 0.4 s.
    if (mCounter > mDecreasePoint) {
        finish();
        return;
    }
    mCounter += deltaTime;
    // Halfway, at 0.1 of 0.2 s, t is 0.5, so a radius of 0.1 and an angle of 4 shrink to 0.05 and
    // 2.
    const float t = std::clamp(mCounter / mDecreasePoint, 0.0f, 1.0f);
    place(mRadius - mRadius * t, mAngle - mAngle * t);
}

void LotteryIconMgr::place(float radius, float degrees) {
    // A random point inside the unit sphere, by rejection.
    glm::vec3 offset;
    // About half of the cube's points lie inside the sphere, so two tries are usual.
    do
        offset = {mRandom.range(-1.0f, 1.0f), mRandom.range(-1.0f, 1.0f), mRandom.range(-1.0f, 1.0f)};
    while (glm::dot(offset, offset) > 1.0f);
    // Offsets start from the stored pose, not the current one, so the icon cannot drift away over
    // many steps.
    glm::vec3 at = mPosition + offset * radius;
    if (mIs2D)
        at.z = mPosition.z;
    const glm::vec3 axis = mIs2D ? glm::vec3(0, 0, 1) : glm::normalize(glm::vec3(1, 1, 1));
    Transform& transform = mTarget->transform();
    transform.setLocalPosition(at);
    transform.setLocalRotation(mRotation * glm::angleAxis(glm::radians(mRandom.range(-degrees, degrees)), axis));
}

void LotteryIconMgr::finish() {
    if (mTarget) {
        mTarget->transform().setLocalPosition(mPosition);
        mTarget->transform().setLocalRotation(mRotation);
    }
    mTarget.reset();
    shaking = false;
}

} // namespace vorthane
