/*
 * Runs a template's physics and animation through Engine::runFrame instead of calling the parts by
 * hand. Scripted time makes the frames equally long, so the number of steps and the progress of
 * the clip can be predicted. Components are registered, the resource root set and the systems
 * installed before the template is instantiated and the first frame runs.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/core/Environment.h"
#include "engine/core/Time.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

// A template's body and animator, run by the engine's own loop: steps simulate, frames animate.
TEST(TemplateAnimator, ATemplatesBodyFallsAndItsAnimatorPlaysInTheEnginesLoop) {
    registerEngineComponents();
    Resources::setRoot(FIXTURES);
    environment().scriptedTime = std::chrono::microseconds(0);
    Engine& engine = Engine::instance();
    engine.shutdown(); // from the state before the first frame, whatever ran before in this process
    engine.setDrawing(false);
    engine.install(std::make_unique<PhysicsSystem>());
    engine.install(std::make_unique<AnimationSystem>());

    Object& crate = instantiate("Templates/Crate");
    Rigidbody* body = crate.getComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mass(), 2.f);
    EXPECT_EQ(body->constraints(),
              Constraints::FreezePositionX | Constraints::FreezePositionZ | Constraints::FreezeRotation);
    Object& badge = *crate.findChild("Badge");

    // One frame before the parameter is set, to see the badge hidden first.
    engine.runFrame();
    EXPECT_FALSE(badge.activeSelf());
    crate.getComponent<Animator>()->setBool("Show", true);
    // 15 frames of 1/60 s make 0.25 s, half of the pop.
    for (int i = 0; i < 15; ++i)
        engine.runFrame();
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_NEAR(badge.transform().localScale().x, 0.5f, 0.02f) << "a quarter second of a half-second pop";
    EXPECT_LT(crate.transform().position().y, 3.f) << "the steps have simulated";
    // 16 / 60 = 0.267 s, and 0.267 / 0.02 = 13.3, so 13 whole steps have run. The exact count
    // relies on the shutdown at the start.
    EXPECT_EQ(Time::get().stepCount, 13) << "16 frames of 1/60 s hold 13 steps of 0.02 s";

    // A clone of an object already in play must carry over the body's settings and the animator's
    // controller.
    Object& copy = clone(crate);
    EXPECT_EQ(copy.getComponent<Rigidbody>()->constraints(), body->constraints());
    EXPECT_TRUE(copy.getComponent<Animator>()->hasController());
    engine.shutdown();
}

} // namespace
} // namespace vorthane
