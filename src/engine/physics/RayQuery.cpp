/*
 * Casts one ray through the broadphase and works out where it meets each collider it may hit. The
 * broadphase passes candidates to process, which filters them and then takes one of two paths:
 * boxes are intersected here by arithmetic, other shapes by Bullet's own ray test through Forward.
 * Both paths end in add, which either appends to the caller's vector or keeps the nearest hit.
 * closest reads that nearest hit, so it needs run first and finds nothing when a vector was given.
 */
#include "engine/physics/RayQuery.h"

#include <algorithm>

#include "engine/physics/ContactDelivery.h"

namespace vorthane {
namespace {

// The layer bits are tested first, before the client object is read. A collider marked as removed
// is passed over even if the broadphase still reports it.
bool wanted(const btBroadphaseProxy* proxy, uint32_t layerMask) {
    if ((uint32_t(proxy->m_collisionFilterGroup) & layerMask) == 0)
        return false;
    const ColliderProxy* collider = proxyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return collider && !collider->removed && answersQueries(*collider->collider);
}

} // namespace

// Carries the library's hits on shapes other than boxes into the query.
class RayQuery::Forward : public btCollisionWorld::RayResultCallback {
public:
    // When every hit is wanted the limit is the whole ray; otherwise Bullet can skip whatever lies
    // beyond the best hit so far.
    explicit Forward(RayQuery& query) : mQuery(query) { m_closestHitFraction = query.mHits ? 1 : query.mBestFraction; }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        mQuery.add(result.m_collisionObject, result.m_hitFraction, normal);
        // Lowering the limit while collecting would lose farther hits on the same shape, such as
        // other triangles of a mesh.
        if (!mQuery.mHits)
            m_closestHitFraction = result.m_hitFraction;
        return m_closestHitFraction;
    }

private:
    RayQuery& mQuery;
};

RayQuery::RayQuery(glm::vec3 from, glm::vec3 unit, float reach, uint32_t layerMask, std::vector<RayHit>* every)
    : mOrigin(from), mDirection(unit), mLength(reach), mMask(layerMask), mHits(every) {
    const btVector3 direction = toBullet(unit);
    for (int i = 0; i < 3; ++i) {
        // A zero component would divide by zero, so it gets a huge finite inverse.
        m_rayDirectionInverse[i] = direction[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : 1 / direction[i];
        m_signs[i] = m_rayDirectionInverse[i] < 0.0;
    }
    m_lambda_max = reach;
    mFrom.setIdentity();
    mFrom.setOrigin(toBullet(from));
    mTo.setIdentity();
    mTo.setOrigin(toBullet(from + unit * reach));
}

void RayQuery::run(btBroadphaseInterface& broadphase) {
    broadphase.rayTest(mFrom.getOrigin(), mTo.getOrigin(), *this);
}

std::optional<RayHit> RayQuery::closest() const {
    if (!mBest)
        return std::nullopt;
    // Fractions run along the whole ray: 0.25 of a length of 20 is a distance of 5.
    const float along = mBestFraction * mLength;
    return RayHit{proxyOf(mBest)->collider, mOrigin + mDirection * along, fromBullet(mBestNormal), along};
}

bool RayQuery::process(const btBroadphaseProxy* proxy) {
    if (!wanted(proxy, mMask))
        return true;
    const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape* shape = object->getCollisionShape();
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        hitBox(*object, static_cast<const btBoxShape&>(*shape));
    } else {
        Forward forward(*this);
        btCollisionWorld::rayTestSingle(mFrom, mTo, const_cast<btCollisionObject*>(object), shape,
                                        object->getWorldTransform(), forward);
    }
    return true;
}

void RayQuery::hitBox(const btCollisionObject& object, const btBoxShape& box) {
    const btTransform& pose = object.getWorldTransform();
    const btVector3 from = pose.invXform(toBullet(mOrigin));
    // The transposed rotation is its inverse and keeps length, so distances found in box space
    // hold in the world.
    const btVector3 direction = pose.getBasis().transpose() * toBullet(mDirection);
    const btVector3 half = box.getHalfExtentsWithMargin();
    btScalar near = -BT_LARGE_FLOAT, far = BT_LARGE_FLOAT;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // The ray runs parallel to this pair of faces: it misses if it starts outside them, and
        // otherwise they set no limit.
        if (btFabs(direction[i]) < btScalar(1e-12)) {
            if (btFabs(from[i]) > half[i])
                return;
            continue;
        }
        // From -5 with direction 1 and half extent 1, the ray enters at 4 and leaves at 6.
        btScalar t1 = (-half[i] - from[i]) / direction[i], t2 = (half[i] - from[i]) / direction[i];
        if (t1 > t2)
            std::swap(t1, t2);
        // The last slab entered gives the face that is hit, so its axis is kept for the normal.
        if (t1 > near) {
            near = t1;
            axis = i;
        }
        far = std::min(far, t2);
        if (near > far)
            return;
    }
    // A ray that starts inside a box does not meet it.
    if (axis < 0 || near < 0 || near > mLength)
        return;
    btVector3 normal(0, 0, 0);
    normal[axis] = direction[axis] > 0 ? -1 : 1;
    add(&object, near / mLength, pose.getBasis() * normal);
}

void RayQuery::add(const btCollisionObject* object, btScalar fraction, const btVector3& normal) {
    const float along = fraction * mLength;
    // Collected hits stay in the order they are found, not sorted by distance.
    if (mHits) {
        mHits->push_back(RayHit{proxyOf(object)->collider, mOrigin + mDirection * along, fromBullet(normal), along});
    } else if (fraction < mBestFraction) {
        mBestFraction = fraction;
        mBest = object;
        mBestNormal = normal;
    }
}

} // namespace vorthane
