/*
 * Runs the physics world for each simulation step and registers the physics component types by
 * name, so that files can refer to them.
 */
#include "engine/physics/PhysicsSystem.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Registry.h"

namespace vorthane {

void PhysicsSystem::simulate(float seconds) {
    PhysicsWorld::instance().step(seconds);
}

void registerPhysicsComponents() {
    Registry::component<Rigidbody>("Rigidbody");
    Registry::component<BoxCollider>("BoxCollider");
    Registry::component<MeshCollider>("MeshCollider");
}

} // namespace vorthane
