#pragma once

#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace vorthane {

struct BodyProxy;

/// How a push given to a body counts.
enum class ForceMode {
    Force,          // over the step, divided by the mass
    Acceleration,   // over the step, whatever the mass
    Impulse,        // at once, divided by the mass
    VelocityChange, // at once, whatever the mass
};

/// The axes along which a body may not move or turn. A set of bits, kept by the game as a whole number.
enum class Constraints : int32_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

constexpr Constraints operator|(Constraints a, Constraints b) {
    return Constraints(int32_t(a) | int32_t(b));
}
constexpr Constraints operator&(Constraints a, Constraints b) {
    return Constraints(int32_t(a) & int32_t(b));
}
constexpr bool any(Constraints c) {
    return c != Constraints::None;
}

/// Makes its object a body that the physics world moves: it falls, is pushed and bounces off what it touches, in the
/// shape of the collider on the same object. The object's transform follows the body after each step, and a write to
/// the transform moves the body there.
class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    float mass() const { return mMass; }
    void setMass(float mass);
    bool useGravity() const { return mUseGravity; }
    void setUseGravity(bool use);
    /// A kinematic body is moved only by writes to its transform, and pushes what it meets.
    bool isKinematic() const { return mKinematic; }
    void setKinematic(bool kinematic);
    /// The share of speed lost each second, moving and turning.
    float drag() const { return mDrag; }
    void setDrag(float drag);
    float angularDrag() const { return mAngularDrag; }
    Constraints constraints() const { return Constraints(mConstraints); }
    void setConstraints(Constraints constraints);

    glm::vec3 velocity() const;
    void setVelocity(glm::vec3 velocity);
    /// Radians per second about each world axis.
    glm::vec3 angularVelocity() const;
    void setAngularVelocity(glm::vec3 velocity);
    void addForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
    void addTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

    /// For the physics world only.
    BodyProxy* proxy() const { return mProxy; }
    void setProxy(BodyProxy* proxy) { mProxy = proxy; }
    /// What was asked of the body before it was in the world, handed over when it enters.
    glm::vec3 pendingVelocity() const { return mPendingVelocity; }
    glm::vec3 pendingAngularVelocity() const { return mPendingAngularVelocity; }

protected:
    void onEnable() override;
    void onDisable() override;
    void describe(Fields& fields) override;

private:
    void settingsChanged();

    float mMass = 1;
    bool mUseGravity = true;
    bool mKinematic = false;
    float mDrag = 0;
    float mAngularDrag = 0.05f;
    int mConstraints = 0;
    glm::vec3 mPendingVelocity{0};
    glm::vec3 mPendingAngularVelocity{0};
    BodyProxy* mProxy = nullptr;
};

} // namespace vorthane
