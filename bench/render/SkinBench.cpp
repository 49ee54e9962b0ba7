// The processor's share of drawing thirty animated bodies: bending each one's mesh into its pose once a frame.
#include <benchmark/benchmark.h>

#include "engine/core/Time.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

namespace vorthane {
namespace {

// A body of 17 bones and 3,000 vertices, each vertex on one bone, as the jointed low-poly art is.
std::shared_ptr<Mesh> body() {
    auto mesh = std::make_shared<Mesh>("Body");
    for (int i = 0; i < 3000; ++i) {
        mesh->positions.emplace_back(static_cast<float>(i % 10) * 0.1f, static_cast<float>(i % 27) * 0.1f, 0.1f);
        mesh->normals.emplace_back(0, 0, 1);
        mesh->joints.emplace_back(static_cast<uint16_t>(i % 17), 0, 0, 0);
        mesh->weights.emplace_back(1, 0, 0, 0);
        mesh->indices.push_back(static_cast<uint32_t>(i));
    }
    mesh->finish();
    return mesh;
}

void bendThirtyBodies(benchmark::State& state) {
    auto mesh = body();
    std::vector<SkinnedMeshRenderer*> renderers;
    for (int b = 0; b < 30; ++b) {
        Object& root = createObject("Body");
        std::vector<Handle<Object>> bones;
        for (int i = 0; i < 17; ++i) {
            Object& bone = createObject("Bone", &root.transform());
            bone.transform().setLocalPosition({0, static_cast<float>(i) * 0.1f, 0});
            bones.emplace_back(&bone);
        }
        auto& renderer = root.addComponent<SkinnedMeshRenderer>();
        renderer.setMesh(mesh);
        renderer.setSkin(std::move(bones), std::vector<glm::mat4>(17, glm::mat4(1)));
        renderers.push_back(&renderer);
    }
    for (auto _ : state) {
        ++Time::get().frameCount;
        for (SkinnedMeshRenderer* renderer : renderers)
            benchmark::DoNotOptimize(renderer->worldBounds());
    }
    Engine::instance().shutdown();
}
BENCHMARK(bendThirtyBodies)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorthane
