/*
 * Freezes and revives a component, using its enabled flag as the paused state. Pause saves
 * velocities, constraints and animation speed before overwriting them, and Resume puts them back.
 */
#include "battle/actors/PauseableObject.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace vorthane {

void PauseableObject::onCreate() {
    mRigidBody = object().getComponent<Rigidbody>();
    mAnimator = object().getComponentInChildren<Animator>(true);
    SetAnimationSpeed(1);
}

bool PauseableObject::Pause() {
    // A second Pause would otherwise save the zeroed values over the real ones.
    if (!enabled())
        return false;
    setEnabled(false);
    if (mRigidBody) {
        mVelocityBackup = mRigidBody->velocity();
        mAngularVelocityBackup = mRigidBody->angularVelocity();
        mRigidBody->setVelocity(glm::vec3(0));
        mRigidBody->setAngularVelocity(glm::vec3(0));
        mRigidbodyConstraintsBackup = int(mRigidBody->constraints());
        mRigidBody->setConstraints(Constraints::FreezeAll);
    }
    mAnimationSpeedBackup = mAnimationSpeed;
    SetAnimationSpeed(0);
    return true;
}

bool PauseableObject::Resume() {
    if (enabled())
        return false;
    setEnabled(true);
    if (mRigidBody) {
        // Constraints come first, since a body still frozen would not take up the motion.
        // VelocityChange ignores mass, so adding the saved velocity to a body at rest restores it
        // exactly.
        mRigidBody->setConstraints(Constraints(mRigidbodyConstraintsBackup));
        mRigidBody->addForce(mVelocityBackup, ForceMode::VelocityChange);
        mRigidBody->addTorque(mAngularVelocityBackup, ForceMode::VelocityChange);
    }
    SetAnimationSpeed(mAnimationSpeedBackup);
    return true;
}

void PauseableObject::SetAnimationSpeed(float speed) {
    mAnimationSpeed = speed;
    if (mAnimator)
        mAnimator->setSpeed(speed);
}

} // namespace vorthane
