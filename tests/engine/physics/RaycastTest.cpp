/*
 * Casts rays at boxes, bones and hulls and checks what they hit, in which order and at what
 * distance. The first case compares the single and the collecting query over masks and reaches;
 * the others move, scale, deactivate or destroy colliders and cast again without a step in
 * between, because rays must see the current transforms. Colliders on the bone layer get a case of
 * their own: they answer rays but take no part in the simulation.
 */
#include "PhysicsTestScene.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"

namespace vorthane::test {
namespace {

using RaycastTest = PhysicsTest;

const char* nameOf(const RayHit& hit) {
    return hit.collider->object().name().c_str();
}

TEST_F(RaycastTest, FirstHitAndAllHitsKeepToTheMask) {
    // Along +z: a bone at 5, a prop at 10, a trigger area at 12, the stage at 20.
    box("Head", ENEMY_BONE, {0, 1, 5}, {1, 1, 1});
    box("Barrel", PROP, {0, 1, 10}, {1, 1, 1});
    box("Area", BUFF_AREA, {0, 1, 12}, {1, 1, 1}).getComponent<BoxCollider>()->setTrigger(true);
    box("Wall", STAGE, {0, 1, 20}, {10, 10, 1});
    const glm::vec3 eye{0, 1, 0}, ahead{0, 0, 1};

    struct Case {
        uint32_t mask;
        float reach;
        std::vector<std::string> hits;
    };
    // The expected names run from near to far. Reach 11 keeps the barrel, whose near face is at
    // 9.5, and drops the area at 11.5. A trigger is hit like any other collider when the mask has
    // its layer.
    const Case cases[] = {
        {Layers::mask({"ENEMY_BONE", "PROP", "STAGE"}), 100, {"Head", "Barrel", "Wall"}},
        {Layers::mask({"ENEMY_BONE", "PROP"}), 100, {"Head", "Barrel"}},
        {Layers::mask({"STAGE"}), 100, {"Wall"}},
        {Layers::mask({"BUFF_AREA"}), 100, {"Area"}},
        {Physics::allLayers, 11, {"Head", "Barrel"}},
        {Physics::allLayers, 100, {"Head", "Barrel", "Area", "Wall"}},
        {Layers::mask({"PLAYER"}), 100, {}},
    };
    for (const Case& c : cases) {
        const std::vector<RayHit> hits = Physics::raycastAll(eye, ahead, c.reach, c.mask);
        std::vector<std::string> names;
        for (const RayHit& hit : hits)
            names.push_back(nameOf(hit));
        EXPECT_EQ(names, c.hits) << "mask " << c.mask << " reach " << c.reach;
        // The single query must agree with the list: its hit is the list's first entry, and it is
        // empty exactly when the list is.
        const std::optional<RayHit> first = Physics::raycast(eye, ahead, c.reach, c.mask);
        ASSERT_EQ(first.has_value(), !c.hits.empty());
        if (first) {
            EXPECT_EQ(nameOf(*first), c.hits.front());
        }
    }

    // The direction is 3 long on purpose: distances must still come out in world units, 4.5 for
    // the head and not 1.5. Without a mask argument all four layers are hit.
    const std::vector<RayHit> all = Physics::raycastAll(eye, ahead * 3.f, 100);
    ASSERT_EQ(all.size(), 4u);
    // Near faces: each centre's z less half the depth of 1, as in 5 - 0.5. The eye is at z = 0, so
    // distance and point.z agree.
    const float faces[] = {4.5f, 9.5f, 11.5f, 19.5f};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_NEAR(all[i].distance, faces[i], 1e-3f) << nameOf(all[i]);
        EXPECT_NEAR(all[i].point.z, faces[i], 1e-3f);
        EXPECT_NEAR(all[i].normal.z, -1.f, 1e-3f) << "each face turns towards the eye";
    }
}

TEST_F(RaycastTest, RaysFollowWritesToTransformsAtOnce) {
    Object& head = box("Head", ENEMY_BONE, {0, 1, 5}, {1, 1, 1});
    const glm::vec3 eye{0, 1, 0}, ahead{0, 0, 1};
    ASSERT_TRUE(Physics::raycast(eye, ahead, 100));
    // The box now spans x from 2.5 to 3.5, so the ray along x = 0 has nothing left to meet.
    head.transform().setPosition({3, 1, 5});
    EXPECT_FALSE(Physics::raycast(eye, ahead, 100)) << "no step is needed";
    head.setActive(false);
    EXPECT_FALSE(Physics::raycast({3, 1, 0}, ahead, 100)) << "an inactive collider answers nothing";
    head.setActive(true);
    EXPECT_TRUE(Physics::raycast({3, 1, 0}, ahead, 100));
    // Four times as wide, the box reaches from x = 1 to 5. The ray at 4.5 would miss it at its old
    // size.
    head.transform().setLocalScale({4, 1, 1});
    EXPECT_TRUE(Physics::raycast({4.5f, 1, 0}, ahead, 100)) << "and the collider grows with its object";
    destroy(head);
    EXPECT_FALSE(Physics::raycast({3, 1, 0}, ahead, 100)) << "a destroyed collider answers nothing";
}

TEST_F(RaycastTest, BoneCollidersAnswerRaysOnlyAndCostTheSimulationNothing) {
    floor();
    Object& zombie = box("Zombie", ENEMY, {0, 1, 5}, {1, 2, 1});
    body(zombie);
    Object& head = createObject("Head_jnt", &zombie.transform());
    head.setLayer(ENEMY_BONE);
    head.transform().setLocalPosition({0, 0.7f, 0});
    head.addComponent<BoxCollider>().setSize({0.5f, 0.5f, 0.5f});
    // Floor and zombie are not counted; only the head is, as its layer touches no other in SetUp's
    // matrix.
    EXPECT_EQ(PhysicsWorld::instance().rayOnlyCount(), 1);

    step(30);
    // The mask is needed because the zombie's own box covers this height too, and its face at z =
    // 4.5 lies before the head's at 4.75.
    const std::optional<RayHit> hit = Physics::raycast({0, 1.7f, 0}, {0, 0, 1}, 100, Layers::mask({"ENEMY_BONE"}));
    ASSERT_TRUE(hit);
    EXPECT_STREQ(nameOf(*hit), "Head_jnt");
    EXPECT_NEAR(zombie.transform().position().y, 1.f, 0.05f) << "the bone does not hold the body up";

    // A hull on a swinging bone meets rays where the pose puts it, as the box does when its body moves on.
    const glm::vec3 hull[] = {{-0.2f, 0, -0.2f}, {0.2f, 0, -0.2f}, {0, 0, 0.2f}, {0, -0.8f, 0}};
    Object& arm = createObject("Arm_jnt", &zombie.transform());
    arm.setLayer(ENEMY_BONE);
    arm.transform().setLocalPosition({0.6f, 0.4f, 0});
    MeshCollider& shape = arm.addComponent<MeshCollider>();
    // The mesh comes without triangles, so the surface that rays meet has to be the hull of its
    // four points.
    shape.setConvex(true);
    shape.setMesh(hull, {});
    const uint32_t bones = Layers::mask({"ENEMY_BONE"});
    auto hitsArm = [&](glm::vec3 from, glm::vec3 direction) {
        const std::optional<RayHit> found = Physics::raycast(from, direction, 100, bones);
        // Compared as a string_view because == on two C strings would compare the pointers.
        return found && std::string_view(nameOf(*found)) == "Arm_jnt";
    };
    // The arm hangs from y = 1.4 down to 0.6 at x = 0.6, so this ray passes halfway down.
    EXPECT_TRUE(hitsArm({0.6f, 1.0f, 0}, {0, 0, 1}));
    // Raised straight out along +x, the arm leaves the line it hung on and lies across another.
    arm.transform().setLocalEuler({0, 0, 90});
    EXPECT_FALSE(hitsArm({0.6f, 1.0f, 0}, {0, 0, 1}));
    // The quarter turn takes the tip from (0, -0.8) to (0.8, 0), so the arm now runs from x = 0.6
    // to 1.4 at y = 1.4, and x = 1.2 lies three quarters along it.
    EXPECT_TRUE(hitsArm({1.2f, 1.4f, 0}, {0, 0, 1}));
    zombie.transform().setPosition({3, 1, 5});
    // Moving the parent by 3 shifts the ray's target from 1.2 to 4.2. No step runs in between, so
    // the bones must follow at once.
    EXPECT_TRUE(hitsArm({4.2f, 1.4f, 0}, {0, 0, 1}));
    EXPECT_TRUE(Physics::raycast({3, 1.7f, 0}, {0, 0, 1}, 100, bones)) << "the head went along";
}

} // namespace
} // namespace vorthane::test
