#pragma once

// The physics world's own records of colliders and bodies. Only the physics folder's .cpp files include this header,
// so that nothing above the world sees the simulation library.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace vorthane {

class Collider;
class Rigidbody;
struct BodyProxy;

inline btVector3 toBullet(glm::vec3 v) {
    return {v.x, v.y, v.z};
}
inline glm::vec3 fromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion toBullet(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
inline glm::quat fromBullet(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

struct ColliderProxy {
    Collider* collider = nullptr;
    /// Never reused, so that a contact remembers its pair even after one of them has gone.
    uint64_t serial = 0;
    std::unique_ptr<btCollisionShape> shape;
    /// The triangles behind a concave mesh shape.
    std::unique_ptr<btTriangleIndexVertexArray> triangles;
    std::vector<btScalar> vertexData;
    std::vector<int> indexData;
    /// Its own object in the world, when it is not the shape of a body.
    std::unique_ptr<btCollisionObject> standalone;
    BodyProxy* body = nullptr;
    /// In the ray world: its layer touches nothing, so only rays ask about it.
    bool rayOnly = false;
    bool inWorld = false;
    bool removed = false;
    int layer = -1;
    uint64_t version = 0;
    glm::vec3 scale{1};
    int index = -1;

    btCollisionObject* object() const;
};

struct BodyProxy {
    Rigidbody* rigidbody = nullptr;
    std::unique_ptr<btRigidBody> body;
    ColliderProxy* collider = nullptr;
    bool inWorld = false;
    bool kinematic = false;
    /// The transform's version when the body last took or gave its pose.
    uint64_t version = 0;
    /// The collider's centre in world axes, from the object's origin to the body's.
    glm::vec3 offset{0};
    btTransform lastWritten;
    /// The velocity with which the body came into the last step: what a contact reports as the speed of impact.
    btVector3 velocityBefore{0, 0, 0};
    btScalar linearDamping = 0;
    int index = -1;
};

enum class Constraints : int32_t;
/// 1 for each axis along which a body with these constraints may move, or about which it may turn.
glm::vec3 linearFactors(Constraints constraints);
glm::vec3 angularFactors(Constraints constraints);

inline btCollisionObject* ColliderProxy::object() const {
    if (body)
        return body->body.get();
    return standalone.get();
}

inline ColliderProxy* proxyOf(const btCollisionObject* object) {
    return object ? static_cast<ColliderProxy*>(object->getUserPointer()) : nullptr;
}

} // namespace vorthane
