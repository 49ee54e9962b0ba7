#pragma once

// The dynamics world with its own broadphase, whose swept tests against fast bodies look only at the colliders that
// can stop them. Only the physics folder's .cpp files include this header.

#include <btBulletDynamicsCommon.h>

namespace vorthane {

/// The broadphase of the simulated world. While the world sweeps its fast bodies, rays run through a tree of the
/// colliders on layers that some moving body touches, so that a burst of sparks does not make every spark's sweep
/// visit every other spark.
class SweepBroadphase : public btDbvtBroadphase {
public:
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;

    /// Fills the tree of targets from the proxies of `objects` whose group is in `layers`, and sends the rays through
    /// it until `endSweeps`.
    void beginSweeps(const btCollisionObjectArray& objects, int layers);
    void endSweeps();

private:
    btDbvt mTargets;
    btAlignedObjectArray<const btDbvtNode*> mStack;
    bool mSweeping = false;
};

/// Bullet's discrete world, which sweeps its fast bodies through the broadphase above.
class SweepWorld : public btDiscreteDynamicsWorld {
public:
    SweepWorld(btDispatcher* dispatcher, SweepBroadphase* broadphase, btConstraintSolver* solver,
               btCollisionConfiguration* configuration);

protected:
    void createPredictiveContacts(btScalar timeStep) override;
    void integrateTransforms(btScalar timeStep) override;

private:
    void beginSweeps();

    SweepBroadphase& mSweepBroadphase;
};

} // namespace vorthane
