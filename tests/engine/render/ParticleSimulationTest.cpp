/*
 * Checks a particle simulation on the CPU alone, with no window or renderer. Most cases take the
 * fixed setup from still(), override the settings they examine, then add particles through play()
 * and step() or directly through emit(). Results are read from particles() or from the bounds and
 * colours of the mesh that buildMesh() fills. Equal ends in each range keep the expected numbers
 * exact.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Mesh.h"
#include "engine/render/ParticleSimulation.h"

namespace vorthane::test {
namespace {

ParticleSimulation still() {
    ParticleSimulation simulation(1);
    ParticleSettings& s = simulation.settings;
    // With no steady rate, particles come only from bursts or emit() unless a test sets one.
    s.rate = 0;
    s.lifetime = {1, 1};
    s.speed = {2, 2};
    s.emitter = EmitterShape::Point;
    return simulation;
}

TEST(ParticleSimulation, burstsFireOncePerCycleAndParticlesDieOfAge) {
    ParticleSimulation simulation = still();
    simulation.settings.duration = 1;
    simulation.settings.bursts = {{0, 5}, {0.5f, 3}};
    simulation.play();
    const glm::mat4 at(1);
    simulation.step(0.25f, at);
    EXPECT_EQ(simulation.particles().size(), 5u);
    simulation.step(0.5f, at); // 0.75 s: the second burst
    EXPECT_EQ(simulation.particles().size(), 8u);
    simulation.step(0.5f, at); // 1.25 s: the first five died at 1 s, the loop burst five more at 1 s
    // Three from the 0.5 s burst, which live until 1.5 s, plus the five new ones.
    EXPECT_EQ(simulation.particles().size(), 8u);
    simulation.stop(false);
    // Longer than the one-second lifetime, so even the youngest particle must be gone, and a burst
    // after the stop would show up here.
    simulation.step(2, at);
    EXPECT_TRUE(simulation.particles().empty());
    EXPECT_FALSE(simulation.alive());
}

TEST(ParticleSimulation, aLongFrameKeepsTheRateAndAOneShotStops) {
    ParticleSimulation simulation = still();
    simulation.settings.rate = 10;
    // Outlasts the 3 s step, so no death lowers the count: 10 a second for 2 s leaves 20.
    simulation.settings.lifetime = {5, 5};
    simulation.settings.duration = 2;
    simulation.settings.looping = false;
    simulation.play();
    simulation.step(3, glm::mat4(1));
    EXPECT_EQ(simulation.particles().size(), 20u); // two seconds' worth, then the effect ended
    EXPECT_FALSE(simulation.playing());
}

TEST(ParticleSimulation, gravityPullsDownTheWorldWhereverTheEmitterPoints) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSimulation simulation = still();
        simulation.settings.space = space;
        simulation.settings.gravity = 10;
        simulation.settings.speed = {0, 0};
        // An emitter turned upside down and moved: its own "down" is the world's up.
        const glm::mat4 emitter = glm::rotate(glm::translate(glm::mat4(1), {5, 0, 0}), glm::pi<float>(), {0, 0, 1});
        simulation.emit(1, emitter);
        simulation.step(0.5f, emitter);
        const glm::vec3 p = simulation.particles().at(0).position;
        // Local particles are stored in the emitter's frame and need its matrix before the two
        // spaces can be compared.
        const glm::vec3 world = space == SimulationSpace::Local ? glm::vec3(emitter * glm::vec4(p, 1)) : p;
        EXPECT_NEAR(world.x, 5, 1e-4f);
        // This also pins the order within a step: velocity changes before position. Moving first
        // would give 0, and the exact parabola -1.25.
        EXPECT_NEAR(world.y, -2.5f, 1e-4f); // v = 5 after 0.5 s of 10, moved 5 * 0.5
    }
}

TEST(ParticleSimulation, localParticlesMoveWithTheirEmitterAndWorldOnesStay) {
    for (SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSimulation simulation = still();
        simulation.settings.space = space;
        simulation.settings.speed = {0, 0};
        simulation.emit(1, glm::mat4(1));
        const glm::mat4 moved = glm::translate(glm::mat4(1), {0, 0, 10});
        Mesh mesh;
        // No step runs after the emitter moves, so the matrix passed here is all that can shift
        // the particle.
        simulation.buildMesh(mesh, moved, {1, 0, 0}, {0, 1, 0}, {0, 0, -10});
        ASSERT_EQ(mesh.positions.size(), 4u);
        const float z = mesh.bounds().center.z;
        EXPECT_NEAR(z, space == SimulationSpace::Local ? 10 : 0, 1e-5f);
    }
}

TEST(ParticleSimulation, sizeAndColourFollowTheirCurvesOverLife) {
    ParticleSimulation simulation = still();
    simulation.settings.size = {2, 2};
    simulation.settings.speed = {0, 0};
    // Falls linearly from full size to nothing, so a quarter through the one-second life the
    // factor is 0.75.
    simulation.settings.sizeOverLife = {1, 0};
    simulation.settings.colourOverLife = {{1, 1, 1, 1}, {1, 0, 0, 0}};
    simulation.emit(1, glm::mat4(1));
    simulation.step(0.25f, glm::mat4(1));
    Mesh mesh;
    simulation.buildMesh(mesh, glm::mat4(1), {1, 0, 0}, {0, 1, 0}, {0, 0, -10});
    EXPECT_NEAR(mesh.bounds().extents.x, 0.75f, 1e-5f); // half of 2 * 0.75
    EXPECT_NEAR(mesh.colors[0].g, 0.75f, 1e-5f);
    EXPECT_NEAR(mesh.colors[0].a, 0.75f, 1e-5f);
}

TEST(ParticleSimulation, theSameSeedGivesTheSameEffect) {
    auto run = [] {
        ParticleSimulation simulation(42);
        simulation.settings.emitter = EmitterShape::Cone;
        // A real range, unlike the one in still(), so the seed has something to decide.
        simulation.settings.speed = {1, 3};
        simulation.play();
        for (int i = 0; i < 30; ++i)
            simulation.step(1 / 60.0f, glm::mat4(1));
        return simulation.particles().back().position;
    };
    // Compared without tolerance: each run builds its own simulation and must repeat the same
    // arithmetic exactly.
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace vorthane::test
