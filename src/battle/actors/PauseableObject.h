#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace vorthane {

class Rigidbody;
class Animator;

/// Anything of the battle that stands still while the battle pauses: actors, props, weapon models and sparks.
class PauseableObject : public Component {
public:
    void onCreate() override;
    /// Stops handlers, body and animation, keeping what they were doing; false when already paused.
    virtual bool Pause();
    /// Undoes `Pause`; false when not paused.
    virtual bool Resume();
    void SetAnimationSpeed(float speed);
    float GetAnimationSpeed() const { return mAnimationSpeed; }
    Rigidbody* GetRigidBody() const { return mRigidBody; }

protected:
    Rigidbody* mRigidBody = nullptr;
    Animator* mAnimator = nullptr;
    glm::vec3 mVelocityBackup{0};
    glm::vec3 mAngularVelocityBackup{0};
    int mRigidbodyConstraintsBackup = 0;
    float mAnimationSpeed = 1;
    float mAnimationSpeedBackup = 1;
};

} // namespace vorthane
