/*
 * Passes a collider's changes on to the physics world. Enabling registers the collider and
 * disabling takes it out; in between, a setter stores its value and asks for a refresh, while a
 * change of the shape itself asks for a rebuild. Without a proxy the value is merely stored, and
 * is read when the collider is next added.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"

namespace vorthane {

Collider::~Collider() {
    // Covers a collider destroyed while still registered, so that the world keeps no record
    // pointing at it.
    if (mProxy)
        PhysicsWorld::instance().remove(*this);
}

void Collider::setTrigger(bool trigger) {
    if (trigger == mTrigger)
        return;
    mTrigger = trigger;
    if (mProxy)
        PhysicsWorld::instance().refresh(*this);
}

void Collider::setCenter(glm::vec3 center) {
    if (center == mCenter)
        return;
    mCenter = center;
    if (mProxy)
        PhysicsWorld::instance().refresh(*this);
}

void Collider::setFriction(float friction) {
    mFriction = friction;
    if (mProxy)
        PhysicsWorld::instance().refresh(*this);
}

void Collider::setBounciness(float bounciness) {
    mBounciness = bounciness;
    if (mProxy)
        PhysicsWorld::instance().refresh(*this);
}

void Collider::onEnable() {
    PhysicsWorld::instance().add(*this);
}

void Collider::onDisable() {
    PhysicsWorld::instance().remove(*this);
}

void Collider::describe(Fields& fields) {
    fields.field("center", mCenter);
    fields.field("trigger", mTrigger);
    fields.field("friction", mFriction);
    fields.field("bounciness", mBounciness);
}

void Collider::shapeChanged() {
    if (mProxy)
        PhysicsWorld::instance().rebuild(*this);
}

} // namespace vorthane
