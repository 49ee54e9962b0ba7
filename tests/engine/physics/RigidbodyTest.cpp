/*
 * Checks how bodies answer forces, gravity, drag, constraints and writes to their transforms, and
 * that small fast ones are stopped by floors. Most expected values are worked out by hand from the
 * fixed step of 0.02 seconds, so changing the step length or the order of integration breaks them.
 * A case sets up its bodies, applies forces or velocities, steps, and compares velocities and
 * positions. Where contacts are not the subject, the bodies float high up or apart so that nothing
 * disturbs the numbers.
 */
#include "PhysicsTestScene.h"

namespace vorthane::test {
namespace {

using RigidbodyTest = PhysicsTest;

TEST_F(RigidbodyTest, ForceModesCountMassAndTimeAsTheySay) {
    // Without gravity the push is the only thing that changes the speed; SetUp restores the value
    // for the next case.
    PhysicsWorld::instance().setGravity({0, 0, 0});
    struct Case {
        ForceMode mode;
        glm::vec3 expected; // velocity after one step, for a push of 10 along x on a mass of 2
    };
    // Force is divided by the mass and lasts one step: 10 / 2 × 0.02 = 0.1. Acceleration leaves
    // out the mass, 10 × 0.02 = 0.2. Impulse leaves out the time, 10 / 2 = 5. VelocityChange
    // leaves out both.
    const Case cases[] = {{ForceMode::Force, {0.1f, 0, 0}},
                          {ForceMode::Acceleration, {0.2f, 0, 0}},
                          {ForceMode::Impulse, {5, 0, 0}},
                          {ForceMode::VelocityChange, {10, 0, 0}}};
    for (const Case& c : cases) {
        Object& object = box("Body", PROP, {0, 50, 0}, {1, 1, 1});
        Rigidbody& rigidbody = body(object);
        rigidbody.setMass(2);
        rigidbody.addForce({10, 0, 0}, c.mode);
        step();
        EXPECT_NEAR(rigidbody.velocity().x, c.expected.x, 1e-4f) << int(c.mode);
        // The position moves with the speed reached in the same step, so the speed is updated
        // first. Averaging the old and new speed would give half this distance.
        EXPECT_NEAR(object.transform().position().x, c.expected.x * 0.02f, 1e-4f) << int(c.mode);
        step();
        // A force that was not dropped after its step would double the first case to 0.2 here.
        EXPECT_NEAR(rigidbody.velocity().x, c.expected.x, 1e-4f) << "a force lasts one step";
        destroy(object);
    }
}

TEST_F(RigidbodyTest, GravityTorqueAndDrag) {
    Object& falling = box("Falling", PROP, {0, 50, 0}, {1, 1, 1});
    Rigidbody& fall = body(falling);
    Object& floating = box("Floating", PROP, {5, 50, 0}, {1, 1, 1});
    Rigidbody& still = body(floating);
    still.setUseGravity(false);
    Object& slowed = box("Slowed", PROP, {10, 50, 0}, {1, 1, 1});
    Rigidbody& drag = body(slowed);
    drag.setUseGravity(false);
    drag.setDrag(2);
    drag.setVelocity({10, 0, 0});
    still.addTorque({0, 1, 0}, ForceMode::VelocityChange);
    step(50);
    EXPECT_NEAR(fall.velocity().y, -25.f, 0.01f) << "one second under the battle's gravity";
    EXPECT_NEAR(floating.transform().position().y, 50.f, 1e-4f);
    // The margin allows the spin to lose a few percent over the second.
    EXPECT_NEAR(still.angularVelocity().y, 1.f, 0.06f);
    EXPECT_NEAR(floating.transform().euler().y, glm::degrees(1.f), 3.f) << "turning about y for a second";
    // Each step keeps 1 / (1 + drag × step) of the speed.
    EXPECT_NEAR(drag.velocity().x, 10 * std::pow(1 / 1.04f, 50.f), 0.01f);
}

TEST_F(RigidbodyTest, FrozenAxesHoldAgainstForcesAndPauseRestoresTheBody) {
    Object& object = box("Player", PLAYER, {0, 10, 0}, {1, 2, 1});
    Rigidbody& rigidbody = body(object);
    rigidbody.setConstraints(Constraints::FreezePositionX | Constraints::FreezePositionZ | Constraints::FreezeRotation);
    rigidbody.addForce({5, 7, 5}, ForceMode::VelocityChange);
    rigidbody.addTorque({3, 3, 3}, ForceMode::VelocityChange);
    step(10);
    // Compared exactly: a frozen axis may not drift even by a rounding error.
    EXPECT_EQ(object.transform().position().x, 0.f);
    EXPECT_EQ(object.transform().position().z, 0.f);
    // Only y is free: 7 up against gravity gives about 10.85 after ten steps, with an upward speed
    // of about 2 left for the pause to keep.
    EXPECT_NE(object.transform().position().y, 10.f);
    EXPECT_EQ(rigidbody.angularVelocity(), glm::vec3(0));

    // A pause: the speeds are kept, everything frozen, and given back as velocity changes.
    const glm::vec3 kept = rigidbody.velocity();
    const Constraints constraints = rigidbody.constraints();
    rigidbody.setVelocity({0, 0, 0});
    rigidbody.setConstraints(Constraints::FreezeAll);
    const float held = object.transform().position().y;
    step(10);
    EXPECT_EQ(object.transform().position().y, held);
    // The old constraints return before the push, because frozen axes hold against forces and the
    // speed given back would be lost.
    rigidbody.setConstraints(constraints);
    rigidbody.addForce(kept, ForceMode::VelocityChange);
    // Read without a step: a velocity change shows at once, and a step would already have taken
    // off 0.5 for gravity.
    EXPECT_NEAR(rigidbody.velocity().y, kept.y, 1e-5f);
}

TEST_F(RigidbodyTest, BodiesFollowWritesToTheirTransformAndKinematicOnesOnlyThose) {
    floor();
    Object& moved = box("Moved", ENEMY, {0, 1, 0}, {1, 2, 1});
    Rigidbody& dynamic = body(moved);
    dynamic.setVelocity({0, 0, 3});
    step(5);
    moved.transform().setPosition({8, 1, 8});
    step();
    EXPECT_NEAR(moved.transform().position().x, 8.f, 1e-3f);
    // One step at speed 3 adds 0.06, giving 8.06. A move that reset the speed would leave the body
    // at 8.
    EXPECT_NEAR(moved.transform().position().z, 8.f + 3 * 0.02f, 1e-3f) << "its velocity stays";

    Object& carried = box("Carried", PROP, {0, 5, 0}, {1, 1, 1});
    Rigidbody& kinematic = body(carried);
    kinematic.setKinematic(true);
    step(10);
    EXPECT_EQ(carried.transform().position(), glm::vec3(0, 5, 0)) << "gravity does not move it";

    // An object whose collider sits off its centre comes back to the same place after a step.
    Object& offset = createObject("Offset");
    offset.setLayer(PROP);
    offset.transform().setPosition({20, 10, 0});
    offset.transform().setEuler({0, 90, 0});
    BoxCollider& collider = offset.addComponent<BoxCollider>();
    // Turned by 90 degrees about y, this centre lies 2 along x from the object, at (22, 10, 0).
    // The turn matters: writing the pose back without rotating the offset would put the object
    // somewhere else.
    collider.setCenter({0, 0, 2});
    Rigidbody& shifted = offset.addComponent<Rigidbody>();
    shifted.setUseGravity(false);
    step(3);
    EXPECT_NEAR(glm::distance(offset.transform().position(), glm::vec3(20, 10, 0)), 0.f, 1e-4f);
}

TEST_F(RigidbodyTest, ThrownRocksSinkByTheRuleAndSparksBounceOffADeadFloor) {
    // A rock of mass 1 without gravity, thrown 20 forward and 75 / distance down, sinks 3.75 over any distance.
    for (float distance : {8.f, 16.f}) {
        Object& rock = box("Rock", PROP, {0, 10, 0}, {0.5f, 0.5f, 0.5f});
        Rigidbody& thrown = body(rock);
        thrown.setUseGravity(false);
        thrown.addForce({0, -75 / distance, 20}, ForceMode::Impulse);
        // Distance 8 takes 0.4 seconds, or 20 steps, and 16 takes 40. The quotient is rounded
        // because a float just below 20 would be cut to 19.
        step(int(std::lround(distance / 20 / 0.02f)));
        EXPECT_NEAR(rock.transform().position().z, distance, 1e-3f);
        EXPECT_NEAR(rock.transform().position().y, 10 - 3.75f, 1e-3f);
        destroy(rock);
    }

    Object& ground = floor();
    ASSERT_EQ(ground.getComponent<BoxCollider>()->bounciness(), 0.f);
    Object& spark = box("Spark", EFFECT, {0, 2, 0}, {0.05f, 0.05f, 0.05f});
    // Only the spark is bouncy. If the pair used the product or the smaller of both values, the
    // floor's zero would swallow the bounce.
    spark.getComponent<BoxCollider>()->setBounciness(0.6f);
    Rigidbody& light = body(spark);
    light.setMass(0.0001f);
    // One step of this force on so small a mass gives 0.08 / 0.0001 × 0.02 = 16 units a second
    // downwards, over 0.3 a step for a spark 0.05 wide.
    light.addForce({0, -0.08f, 0}, ForceMode::Force);
    float highestAfterBounce = 0;
    bool bounced = false;
    for (int i = 0; i < 100; ++i) {
        step();
        bounced = bounced || light.velocity().y > 1;
        // Heights count only after the bounce, as the start at y = 2 would meet the bound below by
        // itself.
        if (bounced)
            highestAfterBounce = std::max(highestAfterBounce, spark.transform().position().y);
    }
    EXPECT_TRUE(bounced);
    EXPECT_GT(highestAfterBounce, 0.3f);
    EXPECT_GT(spark.transform().position().y, 0.f) << "the fast little spark never passes through the floor";
}

TEST_F(RigidbodyTest, ABurstOfFastSparksFromOnePointStopsOnAThinFloor) {
    // Each spark falls 0.8 a step onto a floor 0.02 thick: only its sweep stops it, and the sweep must see the floor
    // past the other sparks that start where it does.
    box("Floor", STAGE, {0, -0.01f, 0}, {40, 0.02f, 40});
    std::vector<Object*> sparks;
    for (int i = 0; i < 150; ++i) {
        // EFFECT does not touch itself, so the sparks can start inside one another without being
        // pushed apart.
        Object& spark = box("Spark", EFFECT, {0, 2, 0}, {0.05f, 0.05f, 0.05f});
        Rigidbody& rigidbody = body(spark);
        rigidbody.setMass(0.0001f);
        // The remainders by 7 and 5 give 35 different sideways directions, so some sparks also
        // share their whole path.
        rigidbody.setVelocity({float(i % 7) - 3, -40, float(i % 5) - 2});
        sparks.push_back(&spark);
    }
    // The floor is reached in the third step; a spark that got through would be below -10 by the
    // end.
    step(20);
    for (const Object* spark : sparks)
        ASSERT_GT(spark->transform().position().y, -0.05f) << "a spark passed through the floor";
}

} // namespace
} // namespace vorthane::test
