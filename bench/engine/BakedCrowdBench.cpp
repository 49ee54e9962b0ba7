// The same battle's worth of bodies as PhysicsAnimationBench, made of the game's own baked art: thirty zombies of
// eight kinds, each a body on the floor carrying its skinned model, whose bones hold the rig's colliders, walking by
// its kind's controller and clips. One frame is one physics step and one animation pass, without drawing.
#include <array>

#include <benchmark/benchmark.h>

#include "CrowdStage.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Models.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/EngineComponents.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

using bench::ENEMY, bench::ENEMY_BONE, bench::Walker;
constexpr int zombies = 30;

struct Kind {
    const char* model;
    const char* controller;
};
constexpr std::array<Kind, 8> KINDS = {{
    {"Models/zombies/acider", "Controllers/Zombies/Acider"},
    {"Models/zombies/fast_runner", "Controllers/Zombies/FastRunner"},
    {"Models/zombies/medic", "Controllers/Zombies/Medic"},
    {"Models/zombies/murderer", "Controllers/Zombies/Murderer"},
    {"Models/zombies/oppressor", "Controllers/Zombies/Oppressor"},
    {"Models/zombies/quartermaster", "Controllers/Zombies/Quartermaster"},
    {"Models/zombies/rugger_men", "Controllers/Zombies/RuggerMen"},
    {"Models/zombies/boomer", "Controllers/Zombies/Boomer"},
}};

struct Crowd {
    Crowd() {
        Resources::setRoot(VORTHANE_RESOURCES);
        registerEngineComponents();
        bench::startCrowdStage();

        for (int i = 0; i < zombies; ++i) {
            const Kind& kind = KINDS[size_t(i) % KINDS.size()];
            Object& zombie = createObject("Zombie");
            zombie.setLayer(ENEMY);
            zombie.transform().setPosition({float(i % 10) - 5, 0, float(i / 10) * 4});
            BoxCollider& box = zombie.addComponent<BoxCollider>();
            box.setSize({1, 2.7f, 1});
            box.setCenter({0, 1.35f, 0});
            zombie.addComponent<Rigidbody>().setConstraints(Constraints::FreezeRotation);
            zombie.addComponent<Walker>();
            Object& model = instantiateModel(kind.model, &zombie.transform());
            model.setLayerInChildren(ENEMY_BONE);
            Animator& animator = zombie.addComponent<Animator>();
            animator.setController(AnimatorController::load(kind.controller));
            // The game's move motion: most kinds cross-fade into it, the medic's kind takes its walk by trigger.
            animator.setInteger("Motion", 3);
            animator.setTrigger("Walk1");
        }
        for (int i = 0; i < 10; ++i)
            Engine::instance().runFrame();
    }
};

// Making one zombie as the battle's spawner does: its body, and the model read once and shared, with its skin and
// bone colliders. Runs before the crowd stands, and frees what it made outside the timing.
void MakeOneBakedZombie(benchmark::State& state) {
    Resources::setRoot(VORTHANE_RESOURCES);
    registerEngineComponents();
    destroy(instantiateModel(KINDS[0].model));
    Engine::instance().runFrame();
    const auto controller = AnimatorController::load(KINDS[0].controller);
    int objects = 0;
    for (auto _ : state) {
        const int before = liveObjectCount();
        Object& zombie = createObject("Zombie");
        zombie.addComponent<BoxCollider>().setSize({1, 2.7f, 1});
        zombie.addComponent<Rigidbody>().setConstraints(Constraints::FreezeRotation);
        instantiateModel(KINDS[0].model, &zombie.transform());
        zombie.addComponent<Animator>().setController(controller);
        state.PauseTiming();
        objects = liveObjectCount() - before;
        destroy(zombie);
        Engine::instance().runFrame();
        state.ResumeTiming();
    }
    state.counters["objects"] = objects;
}
BENCHMARK(MakeOneBakedZombie)->Unit(benchmark::kMicrosecond);

void StepAndFrameOf30BakedZombies(benchmark::State& state) {
    static Crowd crowd;
    const int64_t stepsBefore = Time::get().stepCount;
    for (auto _ : state)
        Engine::instance().runFrame();
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["steps_per_frame"] = double(Time::get().stepCount - stepsBefore) / frames;
    state.counters["bone_colliders_per_body"] = double(PhysicsWorld::instance().rayOnlyCount()) / zombies;
    state.counters["objects"] = liveObjectCount();
    int standing = 0, walking = 0;
    for (Walker* walker : findComponents<Walker>()) {
        standing += std::abs(walker->transform().position().y) < 0.05f;
        const std::string_view playing = walker->object().getComponent<Animator>()->currentState();
        walking += playing == "Move" || playing == "Walk1";
    }
    state.counters["bodies_on_floor"] = standing;
    state.counters["bodies_walking"] = walking;
}
BENCHMARK(StepAndFrameOf30BakedZombies)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorthane
