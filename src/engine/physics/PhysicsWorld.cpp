/*
 * Keeps a Bullet simulation in line with the scene's colliders and rigidbodies. Each registered
 * component has a proxy record, and a collider is either the shape of its object's body or a
 * standalone object. A step copies changed transforms into Bullet, simulates, writes the poses of
 * moving bodies back, then compares the touches with those of the step before to report begin,
 * stay and end. Rays bring the transforms up to date first and then search both the simulated
 * world and the ray world. Removed records live on until the next report, because the touch lists
 * hold plain pointers to them.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btManifoldPoint.h>

#include "engine/core/Logging.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletProxy.h"
#include "engine/physics/Collider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Contact.h"
#include "engine/physics/ContactDelivery.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RayQuery.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SweepWorld.h"
#include "engine/scene/Object.h"

namespace vorthane {
namespace {

// Two colliders bounce as much as the livelier of them, so that a spark bounces off a dead floor.
btScalar combinedRestitution(const btCollisionObject* a, const btCollisionObject* b) {
    return std::max(a->getRestitution(), b->getRestitution());
}

btScalar combinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    // A product, so one side left at the default friction of 0 makes the pair slide freely.
    return a->getFriction() * b->getFriction();
}

bool isTriggerObject(const btCollisionObject* object) {
    return (object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

// Pairs worth a narrow test: the layers touch, and one of them is a moving body, or one is a trigger and the other a
// body of any kind. Still colliders never test against each other.
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        // Each side's group bit must be in the other's mask. An object of group 0, such as a body
        // without a collider, fails here against everything.
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0 ||
            (b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0)
            return false;
        const auto* objectA = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* objectB = static_cast<const btCollisionObject*>(b->m_clientObject);
        if (!objectA->isStaticOrKinematicObject() || !objectB->isStaticOrKinematicObject())
            return true;
        // Both are static or kinematic from here on. The upcast gives null for a standalone
        // collider, which tells it from a kinematic body: a kinematic body passes against a still
        // trigger but not against a still solid.
        const bool bodyA = btRigidBody::upcast(objectA) != nullptr;
        const bool bodyB = btRigidBody::upcast(objectB) != nullptr;
        return (isTriggerObject(objectA) || isTriggerObject(objectB)) && (bodyA || bodyB);
    }
};

// Moves a record out of the live list into the one freed after the next report of touches, which may still name it.
template <class Proxy>
void retire(std::vector<std::unique_ptr<Proxy>>& live, std::vector<std::unique_ptr<Proxy>>& gone, int index) {
    // The last record fills the gap, so the order is not kept but removal costs the same at any
    // place. With five records and index 1, the one at 4 moves to 1 and has its `index` set to 1,
    // which its own later removal relies on.
    gone.push_back(std::move(live[size_t(index)]));
    if (size_t(index) + 1 < live.size()) {
        live[size_t(index)] = std::move(live.back());
        live[size_t(index)]->index = index;
    }
    live.pop_back();
}

glm::vec3 lossyScale(const glm::mat4& m) {
    // The lengths of the matrix's first three columns are the scales along the axes. A length has
    // no sign, so a mirrored object reads as a positive scale.
    return {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))};
}

bool rayOnlyLayer(int layer) {
    return CollisionMatrix::mask(layer) == 0;
}

// Damping that takes away the share `drag` × step of the speed on each step of the given length.
btScalar dampingFor(float drag, float step) {
    // Bullet multiplies the speed by (1 − damping)^step, so the power 1 / step here cancels out
    // and leaves 1 / (1 + drag × step) for each step. Drag 1 at a step of 0.02 gives 1 − (1 /
    // 1.02)^50, about 0.628, and each step then keeps about 0.98 of the speed.
    if (drag <= 0 || step <= 0)
        return 0;
    return btScalar(1 - std::pow(1 / (1 + drag * step), 1 / step));
}

glm::vec3 axisFactors(Constraints constraints, Constraints x, Constraints y, Constraints z) {
    return {any(constraints & x) ? 0.f : 1.f, any(constraints & y) ? 0.f : 1.f, any(constraints & z) ? 0.f : 1.f};
}

} // namespace

glm::vec3 linearFactors(Constraints constraints) {
    return axisFactors(constraints, Constraints::FreezePositionX, Constraints::FreezePositionY,
                       Constraints::FreezePositionZ);
}

glm::vec3 angularFactors(Constraints constraints) {
    return axisFactors(constraints, Constraints::FreezeRotationX, Constraints::FreezeRotationY,
                       Constraints::FreezeRotationZ);
}

/// Contact pools a quarter of the library's own size, which are resident from the start; what does not fit in them
/// comes from the heap.
static btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1024;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
    return info;
}

// Members are built in this order and destroyed in reverse: the configuration, dispatchers and
// broadphases must stand before the worlds that hold pointers to them. The records come after the
// worlds and so are freed first, which is why the destructor takes their objects out of the worlds
// by hand.
struct PhysicsWorld::State {
    btDefaultCollisionConfiguration configuration{poolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    SweepBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SweepWorld world{&dispatcher, &broadphase, &solver, &configuration};
    // Colliders whose layer touches nothing live apart, so that moving them costs the simulation nothing.
    btCollisionDispatcher rayDispatcher{&configuration};
    btDbvtBroadphase rayBroadphase;
    btCollisionWorld rayWorld{&rayDispatcher, &rayBroadphase, &configuration};
    PairFilter filter;
    btEmptyShape emptyShape;

    std::vector<std::unique_ptr<ColliderProxy>> colliders;
    std::vector<std::unique_ptr<BodyProxy>> bodies;
    std::vector<std::unique_ptr<ColliderProxy>> goneColliders;
    std::vector<std::unique_ptr<BodyProxy>> goneBodies;
    uint64_t nextSerial = 1;
    // The matrix's version starts at 1, so the first sync sorts out the filters once.
    uint64_t layersVersion = 0;
    glm::vec3 gravity{0, -9.81f, 0};
    // The step length for which drag is converted into Bullet's damping; the simulation itself
    // advances by the seconds given to `step`.
    float fixedStep = 0.02f;

    // `a` and `b` are the serials of `first` and `second`, the smaller one in `a`. They form the
    // key by which touches are sorted and matched between steps.
    struct Touch {
        uint64_t a, b;
        ColliderProxy* first;
        ColliderProxy* second;
        bool trigger;
        // The contact as the first collider hears it; the second hears it turned round.
        Contact contact;
    };
    std::vector<Touch> current, previous;

    State() {
        world.getBroadphase()->getOverlappingPairCache()->setOverlapFilterCallback(&filter);
        // Bullet then refreshes the bounds of active objects alone. Still colliders are put to
        // sleep, so whatever moves one must update its bounds itself, as `placeStandalone` does.
        world.setForceUpdateAllAabbs(false);
        // Pairs are found once a step, not on every move: the bones of 30 skeletons move each frame.
        broadphase.m_deferedcollide = true;
        rayBroadphase.m_deferedcollide = true;
        world.setGravity(toBullet(gravity));
        // These two callbacks are globals of the library, so they hold for every Bullet world in
        // the process.
        gCalculateCombinedRestitutionCallback = combinedRestitution;
        gCalculateCombinedFrictionCallback = combinedFriction;
    }

    ~State() {
        // A component may outlive the world. With its proxy pointer cleared, its destructor and
        // setters no longer call in here.
        for (auto& proxy : colliders) {
            detachFromWorld(*proxy);
            proxy->collider->setProxy(nullptr);
        }
        for (auto& proxy : bodies) {
            if (proxy->inWorld)
                world.removeRigidBody(proxy->body.get());
            proxy->rigidbody->setProxy(nullptr);
        }
    }

    void detachFromWorld(ColliderProxy& proxy) {
        if (!proxy.inWorld || !proxy.standalone)
            return;
        // The flag tells which world the object was put into. It must be read before
        // `attachToWorld` works it out anew, since the matrix may have changed in between.
        if (proxy.rayOnly)
            rayWorld.removeCollisionObject(proxy.standalone.get());
        else
            world.removeCollisionObject(proxy.standalone.get());
        proxy.inWorld = false;
    }

    void attachToWorld(ColliderProxy& proxy) {
        if (proxy.body || !proxy.standalone)
            return;
        proxy.layer = proxy.collider->object().layer();
        proxy.rayOnly = rayOnlyLayer(proxy.layer);
        // Layer 8 becomes group 256. A negative layer has group 0 and an empty mask, so it lands
        // in the ray world and pairs with nothing.
        const int group = proxy.layer >= 0 ? int(1u << proxy.layer) : 0;
        if (proxy.rayOnly)
            rayWorld.addCollisionObject(proxy.standalone.get(), group, 0);
        else
            world.addCollisionObject(proxy.standalone.get(), group, int(CollisionMatrix::mask(proxy.layer)));
        proxy.inWorld = true;
    }

    void buildShape(ColliderProxy& proxy, bool forBody) {
        // The shape goes first because a concave one points into `triangles`, which in turn points
        // into the vectors of the record.
        proxy.shape.reset();
        proxy.triangles.reset();
        Collider& collider = *proxy.collider;
        if (collider.shape() == Collider::Shape::Box) {
            // Bullet takes half extents, and `abs` lets a negative size stand for the same box.
            const glm::vec3 half = glm::abs(static_cast<BoxCollider&>(collider).size()) * 0.5f;
            auto box = std::make_unique<btBoxShape>(toBullet(half));
            const float smallest = std::min({half.x, half.y, half.z});
            // The margin shrinks with a thin box: a side of 1 has a half extent of 0.5 and takes
            // the cap of 0.04, while a side of 0.1 has 0.05 and gets 0.01.
            box->setMargin(std::min(btScalar(0.04), btScalar(smallest * 0.2f)));
            proxy.shape = std::move(box);
        } else {
            auto& mesh = static_cast<MeshCollider&>(collider);
            // The empty shape touches nothing but keeps the pointer non-null, so the code that
            // scales and places shapes needs no special case.
            if (mesh.vertices().empty()) {
                logWarning("The mesh collider of {} has no triangles", collider.object().name());
                proxy.shape = std::make_unique<btEmptyShape>();
            } else if (mesh.convex() || forBody || mesh.indices().size() < 3) {
                // A body's mesh is always the hull of its vertices: only a convex shape can tumble.
                auto hull = std::make_unique<btConvexHullShape>();
                for (glm::vec3 vertex : mesh.vertices())
                    hull->addPoint(toBullet(vertex), false);
                // The points above are added without updating the bounds, which are worked out
                // once here for all of them.
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                proxy.shape = std::move(hull);
            } else {
                // Bullet reads the triangles in place and makes no copy. These vectors must
                // therefore stay unchanged for as long as the shape exists.
                proxy.vertexData.clear();
                for (glm::vec3 vertex : mesh.vertices())
                    proxy.vertexData.insert(proxy.vertexData.end(), {vertex.x, vertex.y, vertex.z});
                // Integer division drops an incomplete last triangle: 10 indices become 10 / 3 * 3
                // = 9.
                proxy.indexData.assign(mesh.indices().begin(), mesh.indices().begin() + mesh.indices().size() / 3 * 3);
                proxy.triangles = std::make_unique<btTriangleIndexVertexArray>(
                    int(proxy.indexData.size() / 3), proxy.indexData.data(), int(3 * sizeof(int)),
                    int(mesh.vertices().size()), proxy.vertexData.data(), int(3 * sizeof(btScalar)));
                proxy.shape = std::make_unique<btBvhTriangleMeshShape>(proxy.triangles.get(), true);
            }
        }
        // Remembered so that later placements can tell whether the object's scale has changed.
        proxy.scale = lossyScale(collider.transform().localToWorld());
        proxy.shape->setLocalScaling(toBullet(proxy.scale));
    }

    void applyMaterial(ColliderProxy& proxy) {
        btCollisionObject* object = proxy.object();
        object->setFriction(proxy.collider->friction());
        object->setRestitution(proxy.collider->bounciness());
        // Cleared first, so that a trigger made solid begins to push again; the other flags stay
        // as they are.
        int flags = object->getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (proxy.collider->isTrigger())
            flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object->setCollisionFlags(flags);
    }

    // The collider's pose in the world: the object's, moved to the shape's centre.
    btTransform colliderPose(const ColliderProxy& proxy) const {
        const Transform& transform = proxy.collider->transform();
        btTransform pose;
        // `transformPoint` takes the centre through the object's transform, so a centre off the
        // origin turns with the object.
        pose.setOrigin(toBullet(transform.transformPoint(proxy.collider->center())));
        pose.setRotation(toBullet(transform.rotation()));
        return pose;
    }

    void placeStandalone(ColliderProxy& proxy) {
        const Transform& transform = proxy.collider->transform();
        const glm::vec3 scale = lossyScale(transform.localToWorld());
        // The shape is rescaled just when the scale differs, so a collider that merely moves keeps
        // its shape untouched.
        if (glm::any(glm::notEqual(scale, proxy.scale))) {
            proxy.scale = scale;
            proxy.shape->setLocalScaling(toBullet(scale));
        }
        proxy.standalone->setWorldTransform(colliderPose(proxy));
        proxy.version = transform.version();
        // An object that is not yet in a world gets its bounds when it is added, so there is
        // nothing to update.
        if (proxy.inWorld) {
            if (proxy.rayOnly)
                rayWorld.updateSingleAabb(proxy.standalone.get());
            else
                world.updateSingleAabb(proxy.standalone.get());
        }
    }

    // The collider must be out of both worlds on entry, since its old object is replaced. The
    // order inside matters too: the shape comes before the object that uses it, and the pose
    // before `attachToWorld`, because Bullet takes the bounds from the pose on adding.
    void makeStandalone(ColliderProxy& proxy) {
        proxy.body = nullptr;
        buildShape(proxy, false);
        proxy.standalone = std::make_unique<btCollisionObject>();
        proxy.standalone->setCollisionShape(proxy.shape.get());
        proxy.standalone->setUserPointer(&proxy);
        proxy.standalone->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        // Still colliders are never stepped; a moving body still meets them, since it is awake.
        proxy.standalone->forceActivationState(ISLAND_SLEEPING);
        applyMaterial(proxy);
        placeStandalone(proxy);
        attachToWorld(proxy);
    }

    // The body's mass, gravity, constraints and drag, changed in place so that its contacts go on.
    void applyBodySettings(BodyProxy& proxy) {
        btRigidBody& body = *proxy.body;
        const Rigidbody& settings = *proxy.rigidbody;
        const bool kinematic = settings.isKinematic();
        // Bullet reads a mass of 0 as immovable. Kinematic bodies want that; a moving body with
        // mass 0 is raised to a tiny mass so that it still moves.
        const btScalar mass = kinematic ? 0 : std::max(settings.mass(), 1e-7f);
        btVector3 inertia(0, 0, 0);
        // Without a collider the inertia stays zero, which Bullet takes as a body that no torque
        // can turn.
        if (!kinematic && proxy.collider)
            body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        // Keeps the world from writing its own gravity over the body's, both when the body is
        // added and when the world's gravity changes. The next line can then give each body its
        // own, after the mass, which Bullet uses to turn the acceleration into a force.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(settings.useGravity() && !kinematic ? toBullet(gravity) : btVector3(0, 0, 0));
        body.setLinearFactor(toBullet(linearFactors(settings.constraints())));
        body.setAngularFactor(toBullet(angularFactors(settings.constraints())));
        proxy.linearDamping = dampingFor(settings.drag(), fixedStep);
        body.setDamping(proxy.linearDamping, dampingFor(settings.angularDrag(), fixedStep));
        body.updateInertiaTensor();
        // A moving body keeps its speed through a change of settings, less whatever lies along
        // axes that are now frozen: (3, 2, 0) with X frozen becomes (0, 2, 0).
        body.setLinearVelocity(kinematic ? btVector3(0, 0, 0) : body.getLinearVelocity() * body.getLinearFactor());
        body.setAngularVelocity(kinematic ? btVector3(0, 0, 0) : body.getAngularVelocity() * body.getAngularFactor());
    }

    // Puts the body back into the world with everything that its settings and its collider say.
    void rebuildBody(BodyProxy& proxy) {
        btRigidBody& body = *proxy.body;
        const Rigidbody& settings = *proxy.rigidbody;
        // Bullet takes the group and mask when a body is added and finds its pairs from them, so a
        // change of layer, trigger flag or kinematic state needs the body out and in again.
        // Contacts held until now are lost.
        if (proxy.inWorld)
            world.removeRigidBody(&body);
        proxy.inWorld = false;

        ColliderProxy* collider = proxy.collider;
        // A body without a collider still moves and falls; it uses the shared empty shape and,
        // with group and mask 0 below, meets nothing.
        btCollisionShape* shape = collider ? collider->shape.get() : &emptyShape;
        body.setCollisionShape(shape);
        // Null without a collider, which is how `gatherTouches` knows to pass such a body over.
        body.setUserPointer(collider);
        int flags =
            body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
        if (settings.isKinematic())
            flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        // Bodies are kept awake for good, so none has to be woken when its settings or
        // surroundings change.
        body.forceActivationState(DISABLE_DEACTIVATION);
        if (collider) {
            applyMaterial(*collider);
            collider->scale = lossyScale(collider->collider->transform().localToWorld());
            shape->setLocalScaling(toBullet(collider->scale));
            btVector3 min, max;
            // Bounds at the identity pose measure the scaled shape along its own axes. For a cube
            // with sides of 0.2 the threshold is 0.1: a step that moves it further than that
            // sweeps a sphere of radius 0.08 along its path.
            shape->getAabb(btTransform::getIdentity(), min, max);
            const btVector3 extent = max - min;
            const btScalar smallest = std::min({extent.x(), extent.y(), extent.z()});
            // Fast small things (sparks, rocks) are swept, so that they do not pass through a thin floor.
            body.setCcdMotionThreshold(smallest * 0.5f);
            body.setCcdSweptSphereRadius(smallest * 0.4f);
        }
        // The inertia comes from the shape, so the shape and its scale must be set by now. Placing
        // the body before it is added lets Bullet compute its bounds at the right spot.
        applyBodySettings(proxy);
        placeBody(proxy);

        const int layer = settings.object().layer();
        const int group = collider && layer >= 0 ? int(1u << layer) : 0;
        const int mask = collider ? int(CollisionMatrix::mask(layer)) : 0;
        world.addRigidBody(&body, group, mask);
        // Kept so that `refresh` can tell when the setting has switched and a rebuild is due.
        proxy.kinematic = settings.isKinematic();
        if (collider) {
            // `sync` compares this with the object's layer. A body's collider stays in the
            // simulated world even if its layer touches nothing; rays search that world as well
            // and still find it.
            collider->layer = layer;
            collider->rayOnly = false;
            collider->inWorld = true;
        }
        proxy.inWorld = true;
    }

    // Moves the body to where its object's transform now stands. A step works out the bounds of every body itself, so
    // the sync before it leaves them to the step (`refreshBounds` off), which spares each moved spark a second pass
    // through the broadphase.
    void placeBody(BodyProxy& proxy, bool refreshBounds = true) {
        const Transform& transform = proxy.rigidbody->transform();
        btTransform pose;
        pose.setRotation(toBullet(transform.rotation()));
        glm::vec3 centre = transform.position();
        proxy.offset = glm::vec3(0);
        if (proxy.collider) {
            centre = transform.transformPoint(proxy.collider->collider->center());
            // Bullet moves a body about its centre, while the object has its own origin. At
            // position (0, 1, 0) with an unrotated, unscaled centre of (0, 0.5, 0), the body
            // stands at (0, 1.5, 0) and the offset is (0, 0.5, 0), which `followBody` takes off
            // again.
            proxy.offset = centre - transform.position();
            const glm::vec3 scale = lossyScale(transform.localToWorld());
            if (glm::any(glm::notEqual(scale, proxy.collider->scale))) {
                proxy.collider->scale = scale;
                proxy.collider->shape->setLocalScaling(toBullet(scale));
            }
        }
        pose.setOrigin(toBullet(centre));
        proxy.body->setWorldTransform(pose);
        // Both transforms jump together, so Bullet does not read the placement as motion from the
        // old pose and derive a speed from it.
        proxy.body->setInterpolationWorldTransform(pose);
        // The pose and the version mark body and transform as agreeing: `followBody` skips a body
        // that the step did not move, and `sync` skips a transform that nothing has changed since.
        proxy.lastWritten = pose;
        proxy.version = transform.version();
        if (proxy.inWorld && refreshBounds)
            world.updateSingleAabb(proxy.body.get());
    }

    // After a step: the object goes where the body went.
    void followBody(BodyProxy& proxy) {
        const btTransform& pose = proxy.body->getWorldTransform();
        // A body at rest leaves its transform alone, so the version does not rise and nothing that
        // watches it has to update.
        if (pose == proxy.lastWritten)
            return;
        proxy.lastWritten = pose;
        Transform& transform = proxy.rigidbody->transform();
        // With all three turning axes frozen the object's rotation is not written at all, which
        // spares it the rounding of a trip through Bullet's matrix.
        const bool turns =
            (proxy.rigidbody->constraints() & Constraints::FreezeRotation) != Constraints::FreezeRotation;
        if (turns) {
            // The old rotation must be read before the new one is set. Undoing it brings the
            // offset into the object's axes, and the new one turns it back out: after a quarter
            // turn about z, (0, 1, 0) becomes (−1, 0, 0).
            const glm::quat before = transform.rotation();
            const glm::quat after = fromBullet(pose.getRotation());
            // The centre sits at a fixed place in the object's own axes.
            proxy.offset = after * (glm::inverse(before) * proxy.offset);
            transform.setRotation(after);
        }
        transform.setPosition(fromBullet(pose.getOrigin()) - proxy.offset);
        // Taken after the writes, so that the next sync does not mistake the body's own motion for
        // a move made by the game and place it again.
        proxy.version = transform.version();
    }

    void refilterAll() {
        for (auto& proxy : colliders)
            if (!proxy->body) {
                // Out before in: a layer that has gained or lost its last partner changes worlds
                // here. Colliders on bodies are handled by `rebuildBody` below.
                detachFromWorld(*proxy);
                attachToWorld(*proxy);
            }
        for (auto& proxy : bodies)
            rebuildBody(*proxy);
        layersVersion = CollisionMatrix::version();
    }

    /// `beforeStep` when the world steps next, which brings the bounds of all bodies up to date by itself.
    void sync(PhysicsWorld& owner, bool beforeStep = false) {
        if (layersVersion != CollisionMatrix::version())
            refilterAll();
        // What was destroyed stops taking part at once, though it is freed only at the end of the frame.
        for (size_t i = bodies.size(); i-- > 0;)
            if (bodies[i]->rigidbody->destroyed())
                owner.remove(*bodies[i]->rigidbody);
        // Counting down suits `retire`, which fills the gap with the last record, one already
        // checked. Bodies go before colliders, so a collider that goes with its body has by now
        // become standalone and leaves as such.
        for (size_t i = colliders.size(); i-- > 0;)
            if (colliders[i]->collider->destroyed())
                owner.remove(*colliders[i]->collider);
        for (auto& proxy : colliders) {
            if (proxy->body)
                continue;
            // A new layer means a new group and mask, and perhaps the other world.
            if (proxy->collider->object().layer() != proxy->layer) {
                detachFromWorld(*proxy);
                attachToWorld(*proxy);
            }
            if (proxy->collider->transform().version() != proxy->version)
                placeStandalone(*proxy);
        }
        for (auto& proxy : bodies) {
            // A rebuild also places the body, so one branch is enough when both layer and
            // transform have changed. Without a collider the layer has no effect, and is not
            // compared.
            if (proxy->collider && proxy->rigidbody->object().layer() != proxy->collider->layer)
                rebuildBody(*proxy);
            else if (proxy->rigidbody->transform().version() != proxy->version)
                placeBody(*proxy, !beforeStep);
        }
    }

    void gatherTouches() {
        current.clear();
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            // Bullet keeps a manifold for a pair whose bounds overlap, even while the shapes
            // themselves are apart.
            if (manifold->getNumContacts() == 0)
                continue;
            ColliderProxy* a = proxyOf(manifold->getBody0());
            ColliderProxy* b = proxyOf(manifold->getBody1());
            if (!a || !b || a->removed || b->removed)
                continue;
            // Bullet may hold the pair either way round. Ordering by serial gives it the same key
            // in each step: serials 7 and 3 become a = 3 and b = 7, with `first` pointing at the
            // record of serial 3.
            const bool swap = a->serial > b->serial;
            Touch touch{std::min(a->serial, b->serial),
                        std::max(a->serial, b->serial),
                        swap ? b : a,
                        swap ? a : b,
                        isTriggerObject(manifold->getBody0()) || isTriggerObject(manifold->getBody1()),
                        {}};
            // Trigger handlers are given just the other collider, so points and normals are not
            // worked out for them.
            if (!touch.trigger)
                describeContact(*manifold, swap, touch.contact);
            current.push_back(touch);
        }
        // `reportTouches` walks this list beside the previous one and needs both sorted by key.
        // Sorting also brings several manifolds of one pair together, and `unique` then leaves a
        // single touch.
        std::sort(current.begin(), current.end(),
                  [](const Touch& x, const Touch& y) { return x.a != y.a ? x.a < y.a : x.b < y.b; });
        current.erase(std::unique(current.begin(), current.end(),
                                  [](const Touch& x, const Touch& y) { return x.a == y.a && x.b == y.b; }),
                      current.end());
    }

    // The contact as the manifold's second body hears it when `second` is set, else as the first does.
    static void describeContact(const btPersistentManifold& manifold, bool second, Contact& contact) {
        // Points beyond the room in the contact's array are left out.
        contact.pointCount = std::min(manifold.getNumContacts(), int(contact.points.size()));
        btVector3 normal(0, 0, 0);
        for (int i = 0; i < contact.pointCount; ++i) {
            const btManifoldPoint& point = manifold.getContactPoint(i);
            contact.points[i] = {fromBullet(second ? point.getPositionWorldOnB() : point.getPositionWorldOnA()),
                                 -point.getDistance()};
            // The sum is normalised below into a mean direction. Normals that cancel each other
            // out have none, and straight up stands in.
            normal += point.m_normalWorldOnB;
        }
        // The manifold's normal points from its second body to its first.
        glm::vec3 towardsFirst = fromBullet(normal.fuzzyZero() ? btVector3(0, 1, 0) : normal.normalized());
        // The solver has already changed the velocities by now, so the ones saved before the step
        // are used. A standalone collider has no body and counts as still.
        const auto velocityOf = [](const btCollisionObject* object) {
            const ColliderProxy* proxy = proxyOf(object);
            return proxy && proxy->body ? fromBullet(proxy->body->velocityBefore) : glm::vec3(0);
        };
        // A ball falling at 5 onto a still floor hears (0, −5, 0), and the floor hears (0, 5, 0).
        const glm::vec3 relative = velocityOf(manifold.getBody0()) - velocityOf(manifold.getBody1());
        contact.normal = second ? -towardsFirst : towardsFirst;
        contact.relativeVelocity = second ? -relative : relative;
    }

    void deliver(const Touch& touch, ContactPhase phase) {
        // An earlier handler in the same report may have removed either collider. Such a touch is
        // dropped in any phase, so the removal of a collider brings no end call for its touches.
        if (touch.first->removed || touch.second->removed)
            return;
        Collider& first = *touch.first->collider;
        Collider& second = *touch.second->collider;
        if (touch.trigger) {
            deliverTrigger(first, second, phase);
            // Asked again because the first side's handlers have just run and may have removed one
            // of the two.
            if (!touch.first->removed && !touch.second->removed)
                deliverTrigger(second, first, phase);
            return;
        }
        Contact forFirst = touch.contact;
        forFirst.collider = &first;
        forFirst.otherCollider = &second;
        forFirst.otherObject = &second.object();
        // The second side's view is a copy with the roles exchanged and both directions reversed;
        // points and depths are shared.
        Contact forSecond = forFirst;
        forSecond.collider = &second;
        forSecond.otherCollider = &first;
        forSecond.otherObject = &first.object();
        forSecond.normal = -forFirst.normal;
        forSecond.relativeVelocity = -forFirst.relativeVelocity;
        for (int i = 0; i < forFirst.pointCount; ++i)
            forSecond.points[i].position = forFirst.points[i].position;
        deliverContact(first, forFirst, phase);
        if (!touch.first->removed && !touch.second->removed)
            deliverContact(second, forSecond, phase);
    }

    void reportTouches() {
        // Begin and stay come from this step's touches, end from last step's that are gone.
        size_t i = 0, j = 0;
        // A merge of two sorted lists. With (1,2) and (3,4) now and (1,2) and (2,5) before, (1,2)
        // is in both and stays, (2,5) is the smaller of what is left and ends, and (3,4) begins.
        while (i < current.size() || j < previous.size()) {
            if (j == previous.size() ||
                (i < current.size() &&
                 (current[i].a < previous[j].a || (current[i].a == previous[j].a && current[i].b < previous[j].b)))) {
                deliver(current[i++], ContactPhase::Begin);
            } else if (i == current.size() || current[i].a != previous[j].a || current[i].b != previous[j].b) {
                deliver(previous[j++], ContactPhase::End);
            } else {
                // A pair that has changed between solid and trigger begins anew, since its
                // handlers are now of the other kind.
                deliver(current[i],
                        current[i].trigger == previous[j].trigger ? ContactPhase::Stay : ContactPhase::Begin);
                ++i;
                ++j;
            }
        }
        // This step's touches become the previous ones, and the old list is cleared for reuse when
        // the next step gathers.
        std::swap(current, previous);
        // Touches that name removed records must leave before the records are freed in the next
        // lines, or the list would keep dangling pointers.
        std::erase_if(previous, [](const Touch& touch) { return touch.first->removed || touch.second->removed; });
        goneColliders.clear();
        goneBodies.clear();
    }

    BodyProxy* bodyFor(Collider& collider) {
        Rigidbody* rigidbody = collider.object().getComponent<Rigidbody>();
        // A body takes one collider; further ones on the same object stand alone. A rigidbody that
        // is not registered yet gives null, and picks up its collider when it is added itself, so
        // the two may be enabled in either order.
        if (!rigidbody || !rigidbody->proxy() || rigidbody->proxy()->collider)
            return nullptr;
        return rigidbody->proxy();
    }
};

PhysicsWorld& PhysicsWorld::instance() {
    static PhysicsWorld world;
    return world;
}

PhysicsWorld::PhysicsWorld() : mState(std::make_unique<State>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float seconds) {
    State& s = *mState;
    // The order of the step matters: transforms go in first, velocities are saved before the
    // solver changes them, and poses are written back before touches are reported, so that
    // handlers find objects where the step left them.
    s.sync(*this, true);
    for (auto& proxy : s.bodies)
        proxy->velocityBefore = proxy->body->getLinearVelocity();
    // With no substeps allowed, Bullet advances once by exactly `seconds`, without saving up or
    // interpolating time.
    s.world.stepSimulation(seconds, 0, seconds);
    for (auto& proxy : s.bodies)
        if (!proxy->rigidbody->isKinematic())
            s.followBody(*proxy);
    s.gatherTouches();
    s.reportTouches();
}

void PhysicsWorld::syncTransforms() {
    mState->sync(*this);
}

std::optional<RayHit> PhysicsWorld::raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                            uint32_t layerMask) {
    const float length = glm::length(direction);
    // The negated comparison also refuses a distance that is not a number.
    if (length <= 0 || !(maxDistance > 0))
        return std::nullopt;
    syncTransforms();
    // A unit direction makes the distance along the ray a length in world units, and the cap turns
    // an infinite range into a finite one. Without a list the query keeps the closest hit, and
    // both runs below share it, so the nearer of the two worlds wins.
    RayQuery query(origin, direction / length, std::min(maxDistance, 1e5f), layerMask, nullptr);
    query.run(mState->broadphase);
    query.run(mState->rayBroadphase);
    return query.closest();
}

void PhysicsWorld::raycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, uint32_t layerMask,
                              std::vector<RayHit>& hits) {
    // Cleared before the checks, so a ray of no length leaves an empty list and not the hits of an
    // earlier call.
    hits.clear();
    const float length = glm::length(direction);
    if (length <= 0 || !(maxDistance > 0))
        return;
    syncTransforms();
    RayQuery query(origin, direction / length, std::min(maxDistance, 1e5f), layerMask, &hits);
    query.run(mState->broadphase);
    query.run(mState->rayBroadphase);
    // The hits arrive world by world, so a sort is needed to put them in order along the ray.
    std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
}

glm::vec3 PhysicsWorld::gravity() const {
    return mState->gravity;
}

void PhysicsWorld::setGravity(glm::vec3 gravity) {
    State& s = *mState;
    s.gravity = gravity;
    s.world.setGravity(toBullet(gravity));
    // Bodies are flagged to ignore the world's gravity, so each one that uses it is told here; the
    // others keep zero.
    for (auto& proxy : s.bodies)
        if (proxy->rigidbody->useGravity() && !proxy->rigidbody->isKinematic())
            proxy->body->setGravity(toBullet(gravity));
}

float PhysicsWorld::fixedStep() const {
    return mState->fixedStep;
}

void PhysicsWorld::add(Collider& collider) {
    State& s = *mState;
    if (collider.proxy())
        return;
    auto proxy = std::make_unique<ColliderProxy>();
    proxy->collider = &collider;
    proxy->serial = s.nextSerial++;
    proxy->index = int(s.colliders.size());
    collider.setProxy(proxy.get());
    // The record itself stays put when its owning pointer moves into the list, so this reference
    // remains valid.
    ColliderProxy& added = *proxy;
    s.colliders.push_back(std::move(proxy));
    if (BodyProxy* body = s.bodyFor(collider)) {
        added.body = body;
        body->collider = &added;
        // A body needs a hull even for a concave mesh, and `rebuildBody` reads the shape, so it
        // must be built first.
        s.buildShape(added, true);
        s.rebuildBody(*body);
    } else {
        s.makeStandalone(added);
    }
}

void PhysicsWorld::remove(Collider& collider) {
    State& s = *mState;
    ColliderProxy* proxy = collider.proxy();
    if (!proxy)
        return;
    if (BodyProxy* body = proxy->body) {
        // Both links are cut before the rebuild, which then gives the body the empty shape and
        // lets it move on without a collider.
        body->collider = nullptr;
        proxy->body = nullptr;
        s.rebuildBody(*body);
    } else {
        s.detachFromWorld(*proxy);
    }
    // The record may still be named in the touch lists. The flag makes them pass it over until the
    // next report frees it.
    proxy->removed = true;
    collider.setProxy(nullptr);
    retire(s.colliders, s.goneColliders, proxy->index);
}

void PhysicsWorld::rebuild(Collider& collider) {
    State& s = *mState;
    ColliderProxy* proxy = collider.proxy();
    if (!proxy)
        return;
    if (BodyProxy* body = proxy->body) {
        s.buildShape(*proxy, true);
        s.rebuildBody(*body);
    } else {
        // The old object must leave its world before `makeStandalone` replaces it.
        s.detachFromWorld(*proxy);
        s.makeStandalone(*proxy);
    }
}

void PhysicsWorld::refresh(Collider& collider) {
    State& s = *mState;
    ColliderProxy* proxy = collider.proxy();
    if (!proxy)
        return;
    // A changed trigger flag changes which pairs are tested, so the collider goes in anew.
    if (BodyProxy* body = proxy->body) {
        s.rebuildBody(*body);
    } else {
        s.detachFromWorld(*proxy);
        // The shape is kept here, unlike in `rebuild`. Placing reads the centre again, and since
        // the object is out of its world, adding it works out the bounds.
        s.applyMaterial(*proxy);
        s.placeStandalone(*proxy);
        s.attachToWorld(*proxy);
    }
}

void PhysicsWorld::add(Rigidbody& rigidbody) {
    State& s = *mState;
    if (rigidbody.proxy())
        return;
    auto proxy = std::make_unique<BodyProxy>();
    proxy->rigidbody = &rigidbody;
    proxy->index = int(s.bodies.size());
    // The mass of 1 and the empty shape just serve until `rebuildBody` puts in the real ones.
    // There is no motion state, because `placeBody` and `followBody` carry the poses themselves.
    btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &s.emptyShape);
    proxy->body = std::make_unique<btRigidBody>(info);
    rigidbody.setProxy(proxy.get());
    BodyProxy& added = *proxy;
    s.bodies.push_back(std::move(proxy));
    // The first registered collider becomes the body's shape. It gives up its standalone object
    // and is built again, since a concave mesh must turn into a hull.
    for (Collider* collider : rigidbody.object().getComponents<Collider>()) {
        ColliderProxy* shape = collider->proxy();
        if (!shape)
            continue;
        s.detachFromWorld(*shape);
        shape->standalone.reset();
        shape->body = &added;
        added.collider = shape;
        s.buildShape(*shape, true);
        break;
    }
    s.rebuildBody(added);
    // Velocities asked for before the body existed are applied now, after the rebuild has set the
    // factors that zero the frozen axes.
    added.body->setLinearVelocity(toBullet(rigidbody.pendingVelocity()) * added.body->getLinearFactor());
    added.body->setAngularVelocity(toBullet(rigidbody.pendingAngularVelocity()) * added.body->getAngularFactor());
}

void PhysicsWorld::remove(Rigidbody& rigidbody) {
    State& s = *mState;
    BodyProxy* proxy = rigidbody.proxy();
    if (!proxy)
        return;
    if (proxy->inWorld)
        s.world.removeRigidBody(proxy->body.get());
    proxy->inWorld = false;
    if (ColliderProxy* collider = proxy->collider) {
        // The collider was in the world through its body, which has just left. With the flag
        // cleared, it is made standalone and added under its own object.
        collider->inWorld = false;
        s.makeStandalone(*collider);
    }
    rigidbody.setProxy(nullptr);
    retire(s.bodies, s.goneBodies, proxy->index);
}

void PhysicsWorld::refresh(Rigidbody& rigidbody) {
    BodyProxy* proxy = rigidbody.proxy();
    if (!proxy)
        return;
    // Only a body that turns kinematic or back changes which pairs are tested.
    if (proxy->kinematic != rigidbody.isKinematic())
        mState->rebuildBody(*proxy);
    else
        mState->applyBodySettings(*proxy);
}

// Colliders on bodies are not counted, whatever their layer, because `rebuildBody` clears the
// flag.
int PhysicsWorld::rayOnlyCount() const {
    return int(std::count_if(mState->colliders.begin(), mState->colliders.end(),
                             [](const auto& proxy) { return proxy->rayOnly; }));
}

} // namespace vorthane
