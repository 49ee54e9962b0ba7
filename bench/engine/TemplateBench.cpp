/*
 * Measures what the engine spends on one body template: building it, cloning a live copy, and
 * running frames with thirty of them alive. Each bench first calls setUp, which makes the two
 * small component types known by name and points the resources at the fixtures, and ends by
 * shutting the engine down. What is made in a timed loop is destroyed again with the timer paused,
 * so the number of live objects stays the same from one iteration to the next.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Environment.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"

namespace vorthane {
namespace {

/// Turns about its axis each frame, as a typical small behaviour does.
class Spinner : public Component {
public:
    float speed = 0;
    glm::vec3 axis{0, 1, 0};
    Handle<Object> target;
    void describe(Fields& fields) override {
        fields.field("speed", speed);
        fields.field("axis", axis);
        fields.ref("target", target);
    }
    void onFrame() override {
        // The step is a fixed 0.016, not the clock's: a speed of 100 turns the object 1.6 radians
        // each frame, about its own axis.
        transform().setLocalRotation(transform().localRotation() * glm::angleAxis(speed * 0.016f, axis));
    }
};

/// Settings only, no per-frame work.
class Marker : public Component {
public:
    std::string label;
    glm::vec4 tint{1};
    void describe(Fields& fields) override {
        fields.field("label", label);
        fields.color("tint", tint);
    }
};

// The library may call a bench several times to find its iteration count, so the types are
// registered on the first call only, while the root and the clock are set on each.
void setUp() {
    static bool done = false;
    if (!done) {
        Registry::component<Spinner>("Spinner");
        Registry::component<Marker>("Marker");
        done = true;
    }
    Resources::setRoot(FIXTURES);
    environment().scriptedTime = std::chrono::microseconds(0);
}

/// Making the 30 objects of a body template (includes and overrides expanded once, on first use).
void BM_InstantiateThirtyObjectTemplate(benchmark::State& state) {
    setUp();
    // One body is made and thrown away first, so that expanding the template is not timed.
    destroy(instantiate("Templates/Body"));
    Engine::instance().runFrame();
    for (auto _ : state) {
        Object& body = instantiate("Templates/Body");
        benchmark::DoNotOptimize(&body);
        state.PauseTiming();
        destroy(body);
        Engine::instance().runFrame();
        state.ResumeTiming();
    }
    Engine::instance().shutdown();
}
BENCHMARK(BM_InstantiateThirtyObjectTemplate)->Unit(benchmark::kMicrosecond);

void BM_CloneThirtyObjects(benchmark::State& state) {
    setUp();
    Object& original = instantiate("Templates/Body");
    for (auto _ : state) {
        Object& copy = clone(original);
        benchmark::DoNotOptimize(&copy);
        state.PauseTiming();
        destroy(copy);
        Engine::instance().runFrame();
        state.ResumeTiming();
    }
    Engine::instance().shutdown();
}
BENCHMARK(BM_CloneThirtyObjects)->Unit(benchmark::kMicrosecond);

/// A frame of the loop with 30 bodies alive (900 objects, 30 x 11 components with frame handlers).
void BM_FrameWithThirtyBodies(benchmark::State& state) {
    setUp();
    for (int i = 0; i < 30; ++i)
        instantiate("Templates/Body");
    Engine::instance().setDrawing(false);
    // One untimed frame takes the work that new objects bring with them.
    Engine::instance().runFrame();
    for (auto _ : state)
        Engine::instance().runFrame();
    Engine::instance().shutdown();
}
BENCHMARK(BM_FrameWithThirtyBodies)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace vorthane
