// What the two crowd benches share: the battle's layers, a floor, an engine that steps physics and animation at
// 50 frames a second without drawing, and a body that walks as a zombie does.
#pragma once

#include <chrono>
#include <memory>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Environment.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Object.h"
#include "engine/scene/Objects.h"

namespace vorthane::bench {

constexpr int STAGE = 8, ENEMY = 10, ENEMY_BONE = 11;

// Turns and walks towards the player each step, as a zombie does.
class Walker : public Component {
public:
    void onStep() override {
        Rigidbody* body = object().getComponent<Rigidbody>();
        yaw += 2;
        transform().setEuler({0, yaw, 0});
        body->setVelocity({0, body->velocity().y, 0});
        body->addForce({0, 0, -0.05f}, ForceMode::Impulse);
    }
    float yaw = 0;
};

// The layers, the scripted clock, the engine's systems and a 40 m floor, ready for the crowd.
inline void startCrowdStage() {
    Layers::define(STAGE, "STAGE");
    Layers::define(ENEMY, "ENEMY");
    Layers::define(ENEMY_BONE, "ENEMY_BONE");
    CollisionMatrix::set(STAGE, ENEMY, true);
    Physics::setGravity({0, -25, 0});
    environment().scriptedTime = std::chrono::microseconds(0);
    Engine& engine = Engine::instance();
    engine.targetFrameRate = 50;
    engine.setDrawing(false);
    engine.install(std::make_unique<PhysicsSystem>());
    engine.install(std::make_unique<AnimationSystem>());

    Object& floor = createObject("Floor");
    floor.setLayer(STAGE);
    floor.transform().setPosition({0, -0.5f, 5});
    floor.addComponent<BoxCollider>().setSize({40, 1, 40});
}

} // namespace vorthane::bench
