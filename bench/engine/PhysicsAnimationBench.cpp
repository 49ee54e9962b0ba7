// A battle's worth of bodies: 30 zombies, each a body on the floor with a 20-bone skeleton that plays a walk, and a
// box collider on 10 of its bones. One frame here is exactly one physics step and one animation pass, without drawing.

#include <cstdlib>
#include <new>

#include <benchmark/benchmark.h>

#include "CrowdStage.h"

#include "engine/animation/Animator.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Objects.h"

// Every allocation through new is counted, so that the bench shows what a frame allocates. (The compiler takes the
// replaced pair for a mismatch, which it is not.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
int64_t allocations = 0;
}

void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

namespace vorthane {
namespace {

using bench::ENEMY, bench::ENEMY_BONE, bench::Walker;
constexpr int zombies = 30, bones = 20, boneColliders = 10, keys = 30;

std::shared_ptr<const AnimationClip> walkClip() {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "Walk";
    clip->length = 1;
    clip->loop = true;
    for (int bone = 0; bone < bones; ++bone) {
        ClipChannel turn{
            "Bone" + std::to_string(bone), ClipProperty::Rotation, ClipChannel::Interpolation::Linear, {}, {}};
        ClipChannel move{turn.target, ClipProperty::Position, ClipChannel::Interpolation::Linear, {}, {}};
        for (int key = 0; key < keys; ++key) {
            const float time = float(key) / float(keys - 1);
            const glm::quat q =
                eulerToQuat({20 * std::sin(time * 6.28f + float(bone)), 0, 10 * std::cos(time * 6.28f)});
            turn.times.push_back(time);
            turn.values.emplace_back(q.x, q.y, q.z, q.w);
            move.times.push_back(time);
            move.values.emplace_back(0, 0.3f + 0.02f * std::sin(time * 6.28f), 0, 0);
        }
        clip->channels.push_back(std::move(turn));
        clip->channels.push_back(std::move(move));
    }
    return clip;
}

struct Battle {
    Battle() {
        bench::startCrowdStage();

        auto machine = std::make_shared<AnimatorController>();
        machine->states.push_back({"Walk", walkClip(), 1, true});
        for (int i = 0; i < zombies; ++i) {
            Object& zombie = createObject("Zombie");
            zombie.setLayer(ENEMY);
            zombie.transform().setPosition({float(i % 10) - 5, 1, float(i / 10) * 4});
            zombie.addComponent<BoxCollider>().setSize({1, 2, 1});
            zombie.addComponent<Rigidbody>().setConstraints(Constraints::FreezeRotation);
            zombie.addComponent<Walker>();
            Transform* parent = &zombie.transform();
            for (int bone = 0; bone < bones; ++bone) {
                // A spine of five, then limbs of three hanging from its top.
                Object& joint = createObject("Bone" + std::to_string(bone),
                                             bone < 5 || bone % 3 == 2 ? parent : &zombie.transform());
                joint.setLayer(ENEMY_BONE);
                if (bone < boneColliders)
                    joint.addComponent<BoxCollider>().setSize({0.3f, 0.3f, 0.3f});
                parent = &joint.transform();
            }
            zombie.addComponent<Animator>().setController(machine);
        }
        for (int i = 0; i < 10; ++i)
            Engine::instance().runFrame();
    }
};

Battle& battle() {
    static Battle instance;
    return instance;
}

void StepAndFrameOf30AnimatedBodies(benchmark::State& state) {
    battle();
    const int64_t stepsBefore = Time::get().stepCount;
    const int64_t allocationsBefore = allocations;
    for (auto _ : state)
        Engine::instance().runFrame();
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["steps_per_frame"] = double(Time::get().stepCount - stepsBefore) / frames;
    state.counters["allocations_per_frame"] = double(allocations - allocationsBefore) / frames;
    state.counters["ray_only_colliders"] = PhysicsWorld::instance().rayOnlyCount();
    // The cost holds only while the bodies still walk on the floor, touching it, as zombies do.
    int standing = 0;
    for (Walker* walker : findComponents<Walker>())
        standing += std::abs(walker->transform().position().y - 1) < 0.05f &&
                    std::abs(walker->transform().position().z - 5) < 20;
    state.counters["bodies_on_floor"] = standing;
}
BENCHMARK(StepAndFrameOf30AnimatedBodies)->Unit(benchmark::kMicrosecond);

void PhysicsStepAlone(benchmark::State& state) {
    battle();
    for (auto _ : state)
        PhysicsWorld::instance().step(0.02f);
}
BENCHMARK(PhysicsStepAlone)->Unit(benchmark::kMicrosecond);

void AnimationPassAlone(benchmark::State& state) {
    battle();
    for (auto _ : state)
        Animator::updateAll(0.02f);
}
BENCHMARK(AnimationPassAlone)->Unit(benchmark::kMicrosecond);

void ShotRayAmongBones(benchmark::State& state) {
    battle();
    std::vector<RayHit> hits;
    const uint32_t mask = Layers::mask({"ENEMY_BONE", "STAGE"});
    for (auto _ : state) {
        Physics::raycastAll({0, 1.5f, -10}, {0.01f, 0, 1}, 100, mask, hits);
        benchmark::DoNotOptimize(hits.data());
    }
}
BENCHMARK(ShotRayAmongBones)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorthane
