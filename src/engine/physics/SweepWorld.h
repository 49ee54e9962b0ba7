#pragma once

// The dynamics world with its own broadphase, whose swept tests against fast bodies look only at the colliders that
// can stop them. Only the physics folder's .cpp files include this header.

#include <btBulletDynamicsCommon.h>

namespace vorthane {

/// The broadphase of the simulated world.
///
/// Colliders on a layer that does not touch itself live in a tree of their layer, and a step looks for pairs only
/// between trees whose layers touch: a burst of sparks on one spot costs no search of spark against spark. The
/// colliders of other layers keep the usual two sets, and meet the layer trees too.
///
/// While the world sweeps its fast bodies, rays look only at the layers that some moving body touches, so that a burst
/// of sparks does not make every spark's sweep visit every other spark.
class SweepBroadphase : public btDbvtBroadphase {
public:
    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                   int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin, const btVector3& aabbMax) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;

    /// Until `endSweeps`, rays look at the layer trees of `layers` (and at the usual sets) only.
    void beginSweeps(int layers);
    void endSweeps();

    /// How many colliders live in layer trees (for tests).
    int layerTreeCount() const;

private:
    static constexpr int LAYERS = 32;
    struct LayerTree {
        btDbvt tree;
        /// What the layer touches, the same for all its colliders.
        int mask = 0;
    };

    LayerTree* treeOf(const btBroadphaseProxy& proxy);
    void collideLayerTrees();

    LayerTree mLayers[LAYERS];
    btAlignedObjectArray<const btDbvtNode*> mStack;
    int mSweepLayers = 0;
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
    /// `refreshBounds` when the step has not yet brought the bounds of its bodies up to date.
    void beginSweeps(bool refreshBounds);

    SweepBroadphase& mSweepBroadphase;
};

} // namespace vorthane
