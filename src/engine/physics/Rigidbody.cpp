/*
 * Holds a body's settings and passes pushes and velocities on to its Bullet body while it has one.
 * The proxy pointer decides the path: without it, velocities gather in the pending fields, and
 * with it, calls go straight to the body. Setters store their value first and then have the world
 * refresh the body. Enabling adds the component to the world, and disabling saves its motion
 * before taking it out.
 */
#include "engine/physics/Rigidbody.h"

#include <string>

#include "engine/physics/BulletProxy.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Fields.h"

namespace vorthane {
namespace {

// Files name frozen axes as letters: "freezePosition": "xz".
int readAxes(Fields& fields, std::string_view key, Constraints x, Constraints y, Constraints z) {
    // Letters may come in any order and may repeat, since each one only sets its bit; an empty
    // string freezes nothing. For "freezePosition", "xz" gives 1 | 4 = 5. Capitals are refused
    // like any other character.
    std::string axes;
    fields.field(key, axes);
    int bits = 0;
    for (char axis : axes) {
        if (axis == 'x')
            bits |= int(x);
        else if (axis == 'y')
            bits |= int(y);
        else if (axis == 'z')
            bits |= int(z);
        else
            throw FieldError(fmt::format("'{}' takes the letters x, y and z, not '{}'", key, axis));
    }
    return bits;
}

} // namespace

Rigidbody::~Rigidbody() {
    // A proxy still set here means the world still knows this object, so it must be taken out
    // before the memory goes.
    if (mProxy)
        PhysicsWorld::instance().remove(*this);
}

void Rigidbody::setMass(float mass) {
    mMass = mass;
    settingsChanged();
}

void Rigidbody::setUseGravity(bool use) {
    mUseGravity = use;
    settingsChanged();
}

void Rigidbody::setKinematic(bool kinematic) {
    mKinematic = kinematic;
    settingsChanged();
}

void Rigidbody::setDrag(float drag) {
    mDrag = drag;
    settingsChanged();
}

void Rigidbody::setConstraints(Constraints constraints) {
    // The given set replaces the old one whole. To freeze one more axis, combine it with
    // constraints() first.
    mConstraints = int(constraints);
    settingsChanged();
}

glm::vec3 Rigidbody::velocity() const {
    return mProxy ? fromBullet(mProxy->body->getLinearVelocity()) : mPendingVelocity;
}

void Rigidbody::setVelocity(glm::vec3 velocity) {
    if (!mProxy) {
        // Frozen axes are zeroed by the constraints as they stand at this call.
        mPendingVelocity = velocity * linearFactors(constraints());
        return;
    }
    if (mKinematic)
        return;
    btRigidBody& body = *mProxy->body;
    // Bullet's setLinearVelocity takes the value as it is, so the body's own factor must zero the
    // frozen axes here.
    body.setLinearVelocity(toBullet(velocity) * body.getLinearFactor());
}

glm::vec3 Rigidbody::angularVelocity() const {
    return mProxy ? fromBullet(mProxy->body->getAngularVelocity()) : mPendingAngularVelocity;
}

void Rigidbody::setAngularVelocity(glm::vec3 velocity) {
    if (!mProxy) {
        mPendingAngularVelocity = velocity * angularFactors(constraints());
        return;
    }
    if (mKinematic)
        return;
    btRigidBody& body = *mProxy->body;
    body.setAngularVelocity(toBullet(velocity) * body.getAngularFactor());
}

void Rigidbody::addForce(glm::vec3 force, ForceMode mode) {
    if (mKinematic)
        return;
    if (!mProxy) {
        // Before the body is in the world only what acts at once can be kept.
        if (mode == ForceMode::Impulse)
            mPendingVelocity += force / std::max(mMass, 1e-7f) * linearFactors(constraints());
        else if (mode == ForceMode::VelocityChange)
            mPendingVelocity += force * linearFactors(constraints());
        return;
    }
    btRigidBody& body = *mProxy->body;
    const btVector3 value = toBullet(force);
    switch (mode) {
    case ForceMode::Force:
        body.applyCentralForce(value);
        break;
    case ForceMode::Acceleration:
        // Bullet divides a force by the mass, so multiplying by the mass first cancels that. With
        // an inverse mass of 0.25, an acceleration of 2 becomes a force of 8.
        body.applyCentralForce(value / body.getInvMass());
        break;
    case ForceMode::Impulse:
        body.applyCentralImpulse(value);
        break;
    case ForceMode::VelocityChange:
        body.setLinearVelocity(body.getLinearVelocity() + value * body.getLinearFactor());
        break;
    }
}

void Rigidbody::addTorque(glm::vec3 torque, ForceMode mode) {
    // Unlike addForce, this keeps nothing for later: a torque given before the body is in the
    // world is dropped, whatever its mode.
    if (mKinematic || !mProxy)
        return;
    btRigidBody& body = *mProxy->body;
    const btVector3 value = toBullet(torque);
    // The body's inertia, in world axes, turns a torque into a change of spin.
    const btMatrix3x3& inverseInertia = body.getInvInertiaTensorWorld();
    switch (mode) {
    case ForceMode::Force:
        body.applyTorque(value);
        break;
    case ForceMode::Acceleration:
        // Inertia times the wanted angular acceleration is the torque that causes it, so the
        // body's own inertia cancels out.
        body.applyTorque(inverseInertia.inverse() * value);
        break;
    case ForceMode::Impulse:
        body.applyTorqueImpulse(value);
        break;
    case ForceMode::VelocityChange:
        body.setAngularVelocity(body.getAngularVelocity() + value * body.getAngularFactor());
        break;
    }
}

void Rigidbody::onEnable() {
    PhysicsWorld::instance().add(*this);
}

void Rigidbody::onDisable() {
    if (mProxy) {
        // Both getters read the live body through the proxy, so this must come before the removal.
        // Otherwise the motion would be lost when the object is enabled again.
        mPendingVelocity = velocity();
        mPendingAngularVelocity = angularVelocity();
    }
    PhysicsWorld::instance().remove(*this);
}

void Rigidbody::describe(Fields& fields) {
    fields.field("mass", mMass);
    fields.field("gravity", mUseGravity);
    fields.field("kinematic", mKinematic);
    fields.field("drag", mDrag);
    fields.field("angularDrag", mAngularDrag);
    if (fields.mode() == Fields::Mode::Read) {
        // Position uses bits 0 to 2 and rotation bits 3 to 5, so the two results never collide:
        // position "y" with rotation "xz" gives 2 | 40 = 42. Modes other than Read carry the
        // finished number instead.
        mConstraints = readAxes(fields, "freezePosition", Constraints::FreezePositionX, Constraints::FreezePositionY,
                                Constraints::FreezePositionZ) |
                       readAxes(fields, "freezeRotation", Constraints::FreezeRotationX, Constraints::FreezeRotationY,
                                Constraints::FreezeRotationZ);
    } else {
        fields.field("constraints", mConstraints);
    }
}

void Rigidbody::settingsChanged() {
    // Before the body is in the world there is nothing to refresh, and the setters only store
    // their value.
    if (mProxy)
        PhysicsWorld::instance().refresh(*this);
}

} // namespace vorthane
