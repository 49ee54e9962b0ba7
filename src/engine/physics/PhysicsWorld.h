#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics/RayHit.h"

namespace vorthane {

class Collider;
class Rigidbody;

/// The one simulated world of bodies and colliders. The engine steps it at a fixed length; everything in it is on the
/// main thread.
class PhysicsWorld {
public:
    static PhysicsWorld& instance();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// One step: bodies and colliders take up the poses written to their transforms, the world moves on by `seconds`,
    /// the transforms of moving bodies follow, and then the begin, stay and end of contacts and triggers reach the
    /// components of both objects.
    void step(float seconds);

    /// Brings every collider to its transform's pose: the bones of a skeleton posed since the last step, say. Rays do
    /// this themselves.
    void syncTransforms();

    std::optional<RayHit> raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask);
    void raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                    std::vector<RayHit>& hits);

    glm::vec3 gravity() const;
    void setGravity(glm::vec3 gravity);

    /// The step length for which drag is worked out.
    float fixedStep() const;

    // For the colliders and bodies themselves.
    void add(Collider& collider);
    void remove(Collider& collider);
    void rebuild(Collider& collider);
    void refresh(Collider& collider);
    void add(Rigidbody& body);
    void remove(Rigidbody& body);
    void refresh(Rigidbody& body);

    /// How many colliders answer only rays, and how many take part in the simulation (for tests and the bench).
    int rayOnlyCount() const;

    struct State;

private:
    std::unique_ptr<State> mState;
};

} // namespace vorthane
