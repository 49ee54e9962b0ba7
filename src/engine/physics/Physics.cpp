/*
 * Forwards the game's ray and gravity calls to the single physics world, holding no state of its
 * own.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace vorthane {

std::optional<RayHit> Physics::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask) {
    return PhysicsWorld::instance().raycast(origin, direction, maxDistance, layerMask);
}

// Allocates a new list on each call that finds hits; code that casts often can keep one list and
// pass it to the overload below, which replaces its contents.
std::vector<RayHit> Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask) {
    std::vector<RayHit> hits;
    PhysicsWorld::instance().raycastAll(origin, direction, maxDistance, layerMask, hits);
    return hits;
}

void Physics::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                         std::vector<RayHit>& hits) {
    PhysicsWorld::instance().raycastAll(origin, direction, maxDistance, layerMask, hits);
}

glm::vec3 Physics::gravity() {
    return PhysicsWorld::instance().gravity();
}

void Physics::setGravity(glm::vec3 gravity) {
    PhysicsWorld::instance().setGravity(gravity);
}

} // namespace vorthane
