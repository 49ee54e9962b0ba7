/*
 * Gives the physics tests a common scene: a fixture that defines layers, touching pairs and
 * gravity before each case, helpers that build boxes and bodies, and a component that records
 * events as text. A test adds the EventLog to an object, steps the world through the fixture and
 * compares the recorded lines. The world, the layers and the matrix are reached through static
 * calls and outlive a case, so SetUp writes the rules anew and TearDown shuts the engine down.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Contact.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Objects.h"

namespace vorthane::test {

/// Writes down every contact and trigger event its object hears, one line an event.
class EventLog : public Component {
public:
    void onContactBegin(const Contact& contact) override {
        note("contact begin", contact.otherObject);
        // Copied on every begin, so it describes the latest one; a test that wants the first must
        // read it before another contact starts.
        firstTouch = contact;
    }
    void onContactStay(const Contact& contact) override {
        note("contact stay", contact.otherObject);
        lastNormal = contact.normal;
    }
    void onContactEnd(const Contact& contact) override { note("contact end", contact.otherObject); }
    void onTriggerBegin(Collider& other) override { note("trigger begin", &other.object()); }
    void onTriggerStay(Collider& other) override { note("trigger stay", &other.object()); }
    void onTriggerEnd(Collider& other) override { note("trigger end", &other.object()); }

    // Matches by prefix: "contact begin" counts begins with any object, "contact begin Floor" only
    // those whose name starts with Floor. Names that share a beginning are counted together.
    int count(const std::string& event) const {
        int n = 0;
        for (const std::string& line : lines)
            n += line.starts_with(event) ? 1 : 0;
        return n;
    }

    std::vector<std::string> lines;
    // Stays zero until the first stay event, since a begin does not write it.
    glm::vec3 lastNormal{0};
    Contact firstTouch;

private:
    void note(const char* event, Object* other) { lines.push_back(std::string(event) + " " + other->name()); }
};

/// The game's layers and the pairs of them that touch, as the battle has them.
class PhysicsTest : public ::testing::Test {
protected:
    static constexpr int STAGE = 8, PLAYER = 9, ENEMY = 10, ENEMY_BONE = 11, PROP = 12, EFFECT = 13, BUFF_AREA = 14;

    void SetUp() override {
        const std::pair<int, const char*> names[] = {{STAGE, "STAGE"},           {PLAYER, "PLAYER"}, {ENEMY, "ENEMY"},
                                                     {ENEMY_BONE, "ENEMY_BONE"}, {PROP, "PROP"},     {EFFECT, "EFFECT"},
                                                     {BUFF_AREA, "BUFF_AREA"}};
        for (const auto& [layer, name] : names)
            Layers::define(layer, name);
        // Cleared first because a case may have added pairs of its own; the pairs not set below
        // then do not touch, among them ENEMY with ENEMY and ENEMY_BONE with anything.
        CollisionMatrix::clear();
        for (int layer : {PLAYER, ENEMY, PROP, EFFECT})
            CollisionMatrix::set(STAGE, layer, true);
        CollisionMatrix::set(PROP, PLAYER, true);
        CollisionMatrix::set(BUFF_AREA, ENEMY, true);
        // Set every time, as a case may switch gravity off for the whole world.
        PhysicsWorld::instance().setGravity({0, -25, 0});
    }

    // Each case starts from an empty world, also when several run in one process.
    void TearDown() override { Engine::instance().shutdown(); }

    // A step is 0.02 seconds, so 50 steps make one second; expected speeds and distances in the
    // tests rest on this.
    static void step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            PhysicsWorld::instance().step(0.02f);
    }

    // The position is the centre of the box, so a box of height 2 placed at y = 1 stands on the
    // floor.
    static Object& box(std::string name, int layer, glm::vec3 position, glm::vec3 size) {
        Object& object = createObject(std::move(name));
        object.setLayer(layer);
        object.transform().setPosition(position);
        object.addComponent<BoxCollider>().setSize(size);
        return object;
    }

    // One unit thick and centred at -0.5, which puts its top at y = 0; it reaches 20 units from
    // the origin along x and z.
    static Object& floor() { return box("Floor", STAGE, {0, -0.5f, 0}, {40, 1, 40}); }

    static Rigidbody& body(Object& object) { return object.addComponent<Rigidbody>(); }
};

} // namespace vorthane::test
