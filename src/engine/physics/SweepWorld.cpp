#include "engine/physics/SweepWorld.h"

namespace vorthane {
namespace {

struct TargetVisitor : btDbvt::ICollide {
    explicit TargetVisitor(btBroadphaseRayCallback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
    btBroadphaseRayCallback& callback;
};

} // namespace

void SweepBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
    if (!mSweeping) {
        btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
        return;
    }
    if (!mTargets.m_root)
        return;
    TargetVisitor visitor(rayCallback);
    mTargets.rayTestInternal(mTargets.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                             rayCallback.m_lambda_max, aabbMin, aabbMax, mStack, visitor);
}

void SweepBroadphase::beginSweeps(const btCollisionObjectArray& objects, int layers) {
    mTargets.clear();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject& object = *objects[i];
        btBroadphaseProxy* proxy = object.getBroadphaseHandle();
        if (!proxy || (proxy->m_collisionFilterGroup & layers) == 0)
            continue;
        // The bounds of the shape where it stands now, since a body placed after the last step has not yet told the
        // broadphase, together with the broadphase's own, which reach as far as a body may move within the step.
        btVector3 min, max;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
        min.setMin(proxy->m_aabbMin);
        max.setMax(proxy->m_aabbMax);
        mTargets.insert(btDbvtVolume::FromMM(min, max), proxy);
    }
    mSweeping = true;
}

void SweepBroadphase::endSweeps() {
    mSweeping = false;
}

SweepWorld::SweepWorld(btDispatcher* dispatcher, SweepBroadphase* broadphase, btConstraintSolver* solver,
                       btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), mSweepBroadphase(*broadphase) {}

// Only moving bodies sweep, and a sweep stops only on layers in its body's mask: the targets are what those masks
// name together. Each sweep still checks its own mask.
void SweepWorld::beginSweeps() {
    int layers = 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (const btBroadphaseProxy* proxy = m_nonStaticRigidBodies[i]->getBroadphaseHandle())
            layers |= proxy->m_collisionFilterMask;
    mSweepBroadphase.beginSweeps(getCollisionObjectArray(), layers);
}

void SweepWorld::createPredictiveContacts(btScalar timeStep) {
    beginSweeps();
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    mSweepBroadphase.endSweeps();
}

void SweepWorld::integrateTransforms(btScalar timeStep) {
    beginSweeps();
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    mSweepBroadphase.endSweeps();
}

} // namespace vorthane
