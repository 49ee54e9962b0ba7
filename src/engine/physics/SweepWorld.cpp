#include "engine/physics/SweepWorld.h"

#include <bit>

namespace vorthane {
namespace {

/// Marks the proxies that live in a layer tree; the usual sets number their stages from 0.
constexpr int LAYER_TREE_STAGE = -1;

struct TargetVisitor : btDbvt::ICollide {
    explicit TargetVisitor(btBroadphaseAabbCallback& callback) : callback(callback) {}
    void Process(const btDbvtNode* leaf) override { callback.process(static_cast<btBroadphaseProxy*>(leaf->data)); }
    btBroadphaseAabbCallback& callback;
};

// Every pair of leaves of two trees whose boxes meet goes to the pair cache, whose filter has the last word.
struct PairCollector : btDbvt::ICollide {
    explicit PairCollector(btDbvtBroadphase& broadphase) : broadphase(broadphase) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        auto* first = static_cast<btBroadphaseProxy*>(a->data);
        auto* second = static_cast<btBroadphaseProxy*>(b->data);
        if (first == second)
            return;
        broadphase.m_paircache->addOverlappingPair(first, second);
        ++broadphase.m_newpairs;
    }
    btDbvtBroadphase& broadphase;
};

bool touches(int groupA, int maskA, int groupB, int maskB) {
    return (groupA & maskB) != 0 && (groupB & maskA) != 0;
}

} // namespace

SweepBroadphase::LayerTree* SweepBroadphase::treeOf(const btBroadphaseProxy& proxy) {
    const auto group = static_cast<unsigned>(proxy.m_collisionFilterGroup);
    return std::has_single_bit(group) ? &mLayers[std::countr_zero(group)] : nullptr;
}

btBroadphaseProxy* SweepBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                                void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                                btDispatcher* dispatcher) {
    const auto group = static_cast<unsigned>(collisionFilterGroup);
    LayerTree* layer = std::has_single_bit(group) && (collisionFilterGroup & collisionFilterMask) == 0
                           ? &mLayers[std::countr_zero(group)]
                           : nullptr;
    // A collider whose layer touches differently from those already in its tree (while the rules change) stays in
    // the usual sets, where every pair is looked for.
    if (layer && layer->tree.m_root && layer->mask != collisionFilterMask)
        layer = nullptr;
    if (!layer)
        return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                             collisionFilterMask, dispatcher);
    layer->mask = collisionFilterMask;
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), 16))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->stage = LAYER_TREE_STAGE;
    proxy->m_uniqueId = ++m_gid;
    proxy->leaf = layer->tree.insert(btDbvtVolume::FromMM(aabbMin, aabbMax), proxy);
    return proxy;
}

void SweepBroadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (proxy->stage != LAYER_TREE_STAGE) {
        btDbvtBroadphase::destroyProxy(proxy, dispatcher);
        return;
    }
    treeOf(*proxy)->tree.remove(proxy->leaf);
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    btAlignedFree(proxy);
    m_needcleanup = true;
}

void SweepBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    if (proxy->stage != LAYER_TREE_STAGE) {
        btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
        return;
    }
    // The leaf keeps a margin around the box, so that a small move changes nothing in the tree.
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (treeOf(*proxy)->tree.update(proxy->leaf, volume, gDbvtMargin))
        m_needcleanup = true;
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
}

void SweepBroadphase::collideLayerTrees() {
    PairCollector collector(*this);
    for (int a = 0; a < LAYERS; ++a) {
        LayerTree& first = mLayers[a];
        if (!first.tree.m_root)
            continue;
        first.tree.optimizeIncremental(1 + (first.tree.m_leaves * m_dupdates) / 100);
        for (const btDbvt& set : m_sets)
            first.tree.collideTTpersistentStack(first.tree.m_root, set.m_root, collector);
        for (int b = a + 1; b < LAYERS; ++b) {
            LayerTree& second = mLayers[b];
            if (second.tree.m_root && touches(1 << a, first.mask, 1 << b, second.mask))
                first.tree.collideTTpersistentStack(first.tree.m_root, second.tree.m_root, collector);
        }
    }
}

void SweepBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    collideLayerTrees();
    // The usual sets find their own pairs, and the clean-up drops the pairs of all trees whose boxes have parted.
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void SweepBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    TargetVisitor visitor(callback);
    const btDbvtVolume bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    for (LayerTree& layer : mLayers)
        if (layer.tree.m_root)
            layer.tree.collideTV(layer.tree.m_root, bounds, visitor);
}

void SweepBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
    bool any = m_sets[0].m_root || m_sets[1].m_root;
    for (const LayerTree& layer : mLayers) {
        if (!layer.tree.m_root)
            continue;
        const btDbvtVolume& volume = layer.tree.m_root->volume;
        if (any) {
            aabbMin.setMin(volume.Mins());
            aabbMax.setMax(volume.Maxs());
        } else {
            aabbMin = volume.Mins();
            aabbMax = volume.Maxs();
            any = true;
        }
    }
}

void SweepBroadphase::resetPool(btDispatcher* dispatcher) {
    // The usual sets start their numbering again only when nothing at all is left, layer trees included.
    if (layerTreeCount() == 0)
        btDbvtBroadphase::resetPool(dispatcher);
}

int SweepBroadphase::layerTreeCount() const {
    int count = 0;
    for (const LayerTree& layer : mLayers)
        count += layer.tree.m_leaves;
    return count;
}

void SweepBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                              const btVector3& aabbMin, const btVector3& aabbMax) {
    TargetVisitor visitor(rayCallback);
    const auto run = [&](const btDbvt& tree) {
        if (tree.m_root)
            tree.rayTestInternal(tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                                 rayCallback.m_lambda_max, aabbMin, aabbMax, mStack, visitor);
    };
    // The usual sets hold few colliders here; a sweep checks its own mask on what they give.
    for (const btDbvt& set : m_sets)
        run(set);
    for (int layer = 0; layer < LAYERS; ++layer)
        if (!mSweeping || (mSweepLayers >> layer & 1) != 0)
            run(mLayers[layer].tree);
}

void SweepBroadphase::beginSweeps(int layers) {
    mSweepLayers = layers;
    mSweeping = true;
}

void SweepBroadphase::endSweeps() {
    mSweeping = false;
}

SweepWorld::SweepWorld(btDispatcher* dispatcher, SweepBroadphase* broadphase, btConstraintSolver* solver,
                       btCollisionConfiguration* configuration)
    : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), mSweepBroadphase(*broadphase) {}

// Only moving bodies sweep, and a sweep stops only on layers in its body's mask: the sweeps look only at the layers
// that those masks name together. Each sweep still checks its own mask.
void SweepWorld::beginSweeps(bool refreshBounds) {
    int layers = 0;
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (const btBroadphaseProxy* proxy = m_nonStaticRigidBodies[i]->getBroadphaseHandle())
            layers |= proxy->m_collisionFilterMask;
    // A body placed since the last step has not told the broadphase yet; those that a sweep may stop at do now.
    if (refreshBounds)
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (const btBroadphaseProxy* proxy = body->getBroadphaseHandle();
                proxy && (proxy->m_collisionFilterGroup & layers) != 0)
                updateSingleAabb(body);
        }
    mSweepBroadphase.beginSweeps(layers);
}

void SweepWorld::createPredictiveContacts(btScalar timeStep) {
    beginSweeps(true);
    btDiscreteDynamicsWorld::createPredictiveContacts(timeStep);
    mSweepBroadphase.endSweeps();
}

void SweepWorld::integrateTransforms(btScalar timeStep) {
    // The bounds of every moving body are up to date here: the step has just worked them out.
    beginSweeps(false);
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    mSweepBroadphase.endSweeps();
}

} // namespace vorthane
