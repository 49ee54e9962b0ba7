#pragma once

// Private to the physics folder, like BulletProxy.h.

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/physics/BulletProxy.h"
#include "engine/physics/RayHit.h"

namespace vorthane {

/// One ray through the broadphases of both worlds, for the nearest hit or for every hit. Boxes, nearly all that rays
/// meet, are met exactly by slabs; other shapes go through the simulation library's own test.
class RayQuery : public btBroadphaseRayCallback {
public:
    /// `unit` is of length 1. With `every`, each hit goes there; without, only the nearest is kept.
    RayQuery(glm::vec3 from, glm::vec3 unit, float reach, uint32_t layerMask, std::vector<RayHit>* every);

    void run(btBroadphaseInterface& broadphase);
    std::optional<RayHit> closest() const;

    bool process(const btBroadphaseProxy* proxy) override;

private:
    class Forward;

    void hitBox(const btCollisionObject& object, const btBoxShape& box);
    void add(const btCollisionObject* object, btScalar fraction, const btVector3& normal);

    glm::vec3 mOrigin, mDirection;
    float mLength;
    uint32_t mMask;
    std::vector<RayHit>* mHits;
    btTransform mFrom, mTo;
    btScalar mBestFraction = 2;
    const btCollisionObject* mBest = nullptr;
    btVector3 mBestNormal{0, 0, 0};
};

} // namespace vorthane
