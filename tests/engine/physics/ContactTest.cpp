/*
 * Drops, slides and throws bodies at floors, boxes and triggers in the shared physics world, then
 * checks which events both sides hear and where the bodies end up. The cases build their objects
 * with the fixture's helpers, put an EventLog on those whose events matter, step the world, and
 * read the logs and transforms afterwards. Layer pairs come from the fixture's SetUp unless a case
 * changes the matrix itself. Expected heights follow from the floor's top at y = 0 plus half the
 * box's height.
 */
#include "PhysicsTestScene.h"

#include "engine/core/MathUtil.h"

namespace vorthane::test {
namespace {

using ContactTest = PhysicsTest;

// Counts the stay events of each step from the first touch on: a resting body must hear one on every step.
int stepsWithoutStay(EventLog& log, int steps, Rigidbody* turning = nullptr) {
    int missed = 0;
    for (int i = 0; i < steps; ++i) {
        if (turning)
            turning->transform().setEuler({0, float(i * 7), 0});
        // The count must grow by exactly one, so a step that logs two stays is reported as missed
        // just like a step that logs none.
        const int before = log.count("contact stay");
        PhysicsWorld::instance().step(0.02f);
        missed += log.count("contact stay") == before + 1 ? 0 : 1;
    }
    return missed;
}

TEST_F(ContactTest, AFallingBodyRestsOnTheFloorWithSteadyContact) {
    Object& ground = floor();
    EventLog& groundLog = ground.addComponent<EventLog>();
    // The box is 2 high, so its bottom starts at y = 2 and falls 2 units to the floor.
    Object& actor = box("Actor", ENEMY, {0, 3, 0}, {1, 2, 1});
    Rigidbody& rigidbody = body(actor);
    rigidbody.setConstraints(Constraints::FreezeRotation);
    EventLog& log = actor.addComponent<EventLog>();

    // Under a gravity of 25 the fall takes about 0.4 seconds, or 20 steps; 60 only bounds the loop
    // if no contact ever comes.
    for (int i = 0; i < 60 && log.count("contact begin") == 0; ++i)
        step();
    ASSERT_EQ(log.count("contact begin"), 1);
    EXPECT_EQ(groundLog.count("contact begin"), 1) << "both objects hear it";
    EXPECT_EQ(log.lines.front(), "contact begin Floor");
    // A reference into the log, which the next contact begin would overwrite, so it is read before
    // the world steps on.
    const Contact& touch = log.firstTouch;
    EXPECT_EQ(touch.otherCollider, ground.getComponent<BoxCollider>());
    EXPECT_EQ(touch.collider, actor.getComponent<BoxCollider>());
    ASSERT_GE(touch.pointCount, 1);
    EXPECT_NEAR(touch.points[0].position.y, 0.f, 0.2f) << "where the body meets the floor's top";
    // A fall of 2 units ends at about 10 units a second, so 5 is a loose bound that still rules
    // out a speed already zeroed by the impact.
    EXPECT_LT(touch.relativeVelocity.y, -5.f) << "it came down fast";
    EXPECT_GT(groundLog.firstTouch.relativeVelocity.y, 5.f) << "and the floor hears it the other way round";

    EXPECT_EQ(stepsWithoutStay(log, 100), 0);
    EXPECT_NEAR(actor.transform().position().y, 1.0f, 0.05f) << "the box's bottom rests on the floor's top";
    EXPECT_GT(log.lastNormal.y, 0.9f) << "the normal points from the floor to the body";

    // The game turns its actors every step and switches gravity off for a leap along the ground.
    rigidbody.setUseGravity(false);
    // With gravity off nothing presses the body down any more, and its rotation is rewritten
    // before each step; neither may break the contact or make it begin anew.
    EXPECT_EQ(stepsWithoutStay(log, 100, &rigidbody), 0);
    EXPECT_EQ(log.count("contact end"), 0);
    EXPECT_NEAR(actor.transform().position().y, 1.0f, 0.05f);
    // The last turn is written at i = 99: 693 degrees, which reads back as 333.
    EXPECT_NEAR(actor.transform().euler().y, float(99 * 7 % 360), 0.5f) << "a body follows writes to its rotation";
    EXPECT_NEAR(actor.transform().up().y, 1.0f, 1e-4f) << "and stays upright";

    // Lifted off the ground, the contact ends once, on both sides.
    actor.transform().setPosition({0, 5, 0});
    // Gravity is still off here, so the body cannot drop back and start a second contact.
    step(2);
    EXPECT_EQ(log.count("contact end"), 1);
    EXPECT_EQ(groundLog.count("contact end"), 1);
}

TEST_F(ContactTest, LayersThatDoNotTouchPassThrough) {
    struct Case {
        int layer;
        bool rests;
    };
    // SetUp lets STAGE touch ENEMY and PROP, but neither ENEMY_BONE nor BUFF_AREA.
    const Case cases[] = {{ENEMY, true}, {PROP, true}, {ENEMY_BONE, false}, {BUFF_AREA, false}};
    floor();
    std::vector<Object*> objects;
    // Boxes 1 wide stand 3 apart, so they cannot meet each other and only the floor decides the
    // result.
    for (size_t i = 0; i < std::size(cases); ++i) {
        Object& object = box("Body" + std::to_string(i), cases[i].layer, {float(i) * 3, 2, 0}, {1, 1, 1});
        body(object);
        objects.push_back(&object);
    }
    // Two seconds of free fall cover about 50 units, which takes a box that misses the floor far
    // below -10.
    step(100);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const float y = objects[i]->transform().position().y;
        if (cases[i].rests)
            EXPECT_NEAR(y, 0.5f, 0.05f) << Layers::name(cases[i].layer);
        else
            EXPECT_LT(y, -10.f) << Layers::name(cases[i].layer);
    }
}

TEST_F(ContactTest, BodiesOnLayersThatDoNotTouchEachOtherOverlapFreely) {
    floor();
    // Centres 0.3 apart make the two boxes overlap by 0.7, so any push between them would show up
    // in x.
    Object& a = box("A", ENEMY, {0, 0.5f, 0}, {1, 1, 1});
    Object& b = box("B", ENEMY, {0.3f, 0.5f, 0}, {1, 1, 1});
    body(a);
    body(b);
    EventLog& log = a.addComponent<EventLog>();
    step(20);
    EXPECT_NEAR(a.transform().position().x, 0.f, 1e-3f);
    EXPECT_NEAR(b.transform().position().x, 0.3f, 1e-3f);
    // The name is part of the search because A does hear a contact begin from the floor.
    EXPECT_EQ(log.count("contact begin B"), 0);
}

// Colliders of a layer that does not touch itself are looked up by layer; one that touches itself keeps the usual
// search. Both kinds meet each other, and a layer whose rules change on the way keeps its pairs.
TEST_F(ContactTest, ALayerThatTouchesItselfStacksAndStillMeetsTheOthers) {
    // Set before any collider exists, so the boxes enter the world under this rule; SetUp clears
    // the matrix again for the next case.
    CollisionMatrix::set(PROP, PROP, true);
    floor();
    Object& lower = box("Lower", PROP, {0, 0.5f, 0}, {1, 1, 1});
    Object& upper = box("Upper", PROP, {0, 3, 0}, {1, 1, 1});
    Object& player = box("Player", PLAYER, {0.1f, 6, 0}, {0.5f, 0.5f, 0.5f});
    for (Object* object : {&lower, &upper, &player})
        body(*object).setConstraints(Constraints::FreezeRotation);
    EventLog& upperLog = upper.addComponent<EventLog>();
    EventLog& playerLog = player.addComponent<EventLog>();
    step(100);
    // Half heights add up: 0.5 for the lower box, 1 + 0.5 for the upper, 2 + 0.25 for the small
    // player on top.
    EXPECT_NEAR(lower.transform().position().y, 0.5f, 0.05f) << "on the floor";
    EXPECT_NEAR(upper.transform().position().y, 1.5f, 0.05f) << "on the lower box, of its own layer";
    EXPECT_NEAR(player.transform().position().y, 2.25f, 0.05f) << "on the upper box, of another layer";
    EXPECT_EQ(upperLog.count("contact begin Lower"), 1);
    EXPECT_EQ(playerLog.count("contact begin Upper"), 1);
    EXPECT_EQ(playerLog.count("contact end"), 0);

    // The props stop touching one another: both boxes go in anew, and the upper one falls through the lower.
    CollisionMatrix::set(PROP, PROP, false);
    // The upper box sinks from 1.5 to 0.5 and ends in the same place as the lower one, so the
    // player comes down by 1 to 1 + 0.25.
    step(100);
    EXPECT_EQ(upperLog.count("contact end Lower"), 1);
    EXPECT_NEAR(upper.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(lower.transform().position().y, 0.5f, 0.05f);
    EXPECT_NEAR(player.transform().position().y, 1.25f, 0.05f) << "it rides down on the upper box";
}

TEST_F(ContactTest, TriggersHearBodiesPassAndBothSidesAreTold) {
    floor();
    Object& area = box("Area", BUFF_AREA, {0, 1, 0}, {2, 2, 2});
    area.getComponent<BoxCollider>()->setTrigger(true);
    EventLog& areaLog = area.addComponent<EventLog>();
    Object& zombie = box("Zombie", ENEMY, {-4, 1, 0}, {1, 2, 1});
    Rigidbody& rigidbody = body(zombie);
    EventLog& log = zombie.addComponent<EventLog>();

    // It walks through the area at 5 units a second.
    for (int i = 0; i < 100; ++i) {
        // Written before every step so that contact with the floor cannot slow the walk; the y
        // speed is passed through to leave falling and resting to the simulation.
        rigidbody.setVelocity({5, rigidbody.velocity().y, 0});
        step();
    }
    EXPECT_EQ(log.count("trigger begin Area"), 1);
    // The two overlap while the zombie's x lies between -1.5 and 1.5. At 0.1 a step that is about
    // 30 steps, so 5 is a loose lower bound.
    EXPECT_GT(log.count("trigger stay Area"), 5);
    EXPECT_EQ(log.count("trigger end Area"), 1);
    EXPECT_EQ(areaLog.count("trigger begin Zombie"), 1);
    EXPECT_EQ(areaLog.count("trigger end Zombie"), 1);
    EXPECT_EQ(log.count("contact begin Area"), 0) << "a trigger never pushes";
}

TEST_F(ContactTest, ATriggerThatTurnsSolidAndChangesLayerStopsABody) {
    // As a thrown rock does: carried as a trigger on a layer of its own, it becomes a solid prop.
    floor();
    Object& player = box("Player", PLAYER, {0, 1.35f, 0}, {1, 2.7f, 1});
    body(player).setConstraints(Constraints::FreezePositionX | Constraints::FreezePositionZ |
                                Constraints::FreezeRotation);
    Object& rock = box("Rock", EFFECT, {0, 4, -6}, {0.8f, 0.8f, 0.8f});
    rock.getComponent<BoxCollider>()->setTrigger(true);
    Rigidbody& thrown = body(rock);
    thrown.setUseGravity(false);
    EventLog& log = rock.addComponent<EventLog>();
    // The rock goes through some steps as a trigger first, so the changes below reach a collider
    // that is already being simulated.
    step(5);

    // EFFECT does not touch PLAYER in SetUp's matrix, while PROP does, so without the new layer
    // the rock would fly through.
    rock.setLayer(PROP);
    rock.getComponent<BoxCollider>()->setTrigger(false);
    thrown.addForce({0, -10, 20}, ForceMode::Impulse);
    // The gap of 5.1 between the faces closes at 20 a second in about 13 steps, with the rock then
    // near y = 1.45, inside the player's 0 to 2.7.
    for (int i = 0; i < 50 && log.count("contact begin") == 0; ++i)
        step();
    ASSERT_EQ(log.count("contact begin"), 1);
    // Being the first line also proves that the rock heard no event during its time as a trigger.
    EXPECT_EQ(log.lines.front(), "contact begin Player");
    EXPECT_NEAR(player.transform().position().x, 0.f, 1e-4f) << "the player moves only up and down";
    EXPECT_NEAR(player.transform().position().z, 0.f, 1e-4f);
}

TEST_F(ContactTest, AnObjectDestroyedOnContactHearsNoMoreAndStopsBlocking) {
    struct Breaks : Component {
        // Destroys its own object from within the callback, while the step that reports the
        // contact is still running.
        void onContactBegin(const Contact&) override { destroy(object()); }
    };
    Object& ground = floor();
    EventLog& groundLog = ground.addComponent<EventLog>();
    Object& rock = box("Rock", PROP, {0, 2, 0}, {1, 1, 1});
    body(rock);
    EventLog& log = rock.addComponent<EventLog>();
    rock.addComponent<Breaks>();
    // Rock and crate fall together with a gap of 1, so they could meet only once the rock has
    // stopped. PROP touches PLAYER, so a rock still lying there would catch the crate.
    Object& crate = box("Crate", PLAYER, {0, 4, 0}, {1, 1, 1});
    body(crate);
    EventLog& crateLog = crate.addComponent<EventLog>();
    step(50);
    EXPECT_EQ(log.lines, std::vector<std::string>{"contact begin Floor"});
    EXPECT_EQ(groundLog.count("contact stay Rock"), 0);
    EXPECT_EQ(crateLog.count("contact begin Rock"), 0) << "the crate falls where the rock was, onto the floor";
    EXPECT_EQ(crateLog.count("contact begin Floor"), 1);
}

} // namespace
} // namespace vorthane::test
