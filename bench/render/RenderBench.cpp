// The cost of drawing a busy battle view with the software renderer: 1280 x 720, 100 draws, 60,000 triangles, lit per
// vertex, fogged, under the sky, with the heads-up display's quads on top. Argument 1 gives every triangle its own
// three vertices, as flat-shaded art has them.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <fstream>
#include <sstream>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"

namespace vorthane {
namespace {

// A ball of 20 x 15 quads: 600 triangles, with shared or with separate vertices.
std::shared_ptr<Mesh> ball(bool flat) {
    // The grid has 16 x 21 = 336 vertices: the last column repeats the first one's positions to
    // close the seam, and each pole is a whole row of vertices at one point.
    auto mesh = std::make_shared<Mesh>("Ball");
    constexpr int columns = 20, rows = 15;
    for (int r = 0; r <= rows; ++r)
        for (int c = 0; c <= columns; ++c) {
            const float theta = glm::pi<float>() * static_cast<float>(r) / rows;
            const float phi = glm::two_pi<float>() * static_cast<float>(c) / columns;
            const glm::vec3 p(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
            // The radius is 0.5, while the normal keeps unit length because the point is taken
            // before scaling.
            mesh->positions.push_back(p * 0.5f);
            mesh->normals.push_back(p);
            mesh->colors.emplace_back(0.6f + 0.3f * p.y, 0.5f, 0.4f, 1);
        }
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Corners a and b lie on one row, d and e below them on the next, 21 vertices further
            // on. For r = 1, c = 2 they are 23, 24, 44 and 45, giving the triangles 23, 44, 24 and
            // 24, 44, 45.
            const auto a = static_cast<uint32_t>(r * (columns + 1) + c), b = a + 1, d = a + columns + 1, e = d + 1;
            mesh->indices.insert(mesh->indices.end(), {a, d, b, b, d, e});
        }
    if (flat) {
        Mesh& m = *mesh;
        std::vector<glm::vec3> positions, normals;
        std::vector<glm::vec4> colours;
        // The copies go into separate arrays because the indices still refer to the shared ones.
        // The result is 1,800 vertices with the normals of the smooth ball, so the two variants
        // differ in vertex count and not in shape.
        for (uint32_t index : m.indices) {
            positions.push_back(m.positions[index]);
            normals.push_back(m.normals[index]);
            colours.push_back(m.colors[index]);
        }
        m.positions = positions;
        m.normals = normals;
        m.colors = colours;
        // Vertices now stand in index order, so corner i is vertex i; the old indices would reach
        // only the first 336.
        for (uint32_t i = 0; i < m.indices.size(); ++i)
            m.indices[i] = i;
    }
    mesh->finish();
    return mesh;
}

void busyView(benchmark::State& state) {
    WindowSettings settings;
    settings.size = {1280, 720};
    settings.offscreen = true;
    // A shader that cannot be opened is reported as nullopt, not as an empty text.
    Renderer renderer(settings, [](std::string_view path) -> std::optional<std::string> {
        std::ifstream file(std::string(VORTHANE_CONTENT_DIR "/Shaders/") + std::string(path));
        if (!file)
            return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    });
    auto mesh = ball(state.range(0) != 0);
    // Ten materials, so that batching cannot fold all draws into a few.
    std::vector<std::unique_ptr<Material>> materials;
    for (int i = 0; i < 10; ++i) {
        materials.push_back(std::make_unique<Material>(i % 2 ? "Custom/Lightmap" : "Custom/Diffuse"));
        materials.back()->setColor("_Color", glm::vec4(0.5f + 0.05f * static_cast<float>(i), 1, 1, 1));
    }
    std::vector<DrawItem> items;
    for (int i = 0; i < 100; ++i) {
        // Ten balls per row, 1.6 apart and 1.5 wide, so neighbours do not touch. Ball 47 stands at
        // x = 3.2, y = 1.5, z = 12.
        const glm::vec3 at(static_cast<float>(i % 10 - 5) * 1.6f, 0.5f + static_cast<float>(i / 10 % 3),
                           static_cast<float>(i / 10) * 3.0f);
        // The items hold bare pointers, so the mesh and the materials must outlive the last frame.
        items.push_back({mesh.get(), 0, materials[static_cast<size_t>(i % 10)].get(),
                         glm::scale(glm::translate(glm::mat4(1), at), glm::vec3(1.5f))});
    }
    RenderView view;
    // The view is left-handed and looks along +z, so the ball centres at z = 0 to 27 lie 10 to 37
    // units ahead, well inside the clip range.
    const glm::vec3 eye(0, 2.178f, -10);
    view.view = glm::lookAtLH(eye, glm::vec3(0, 1.5f, 10), glm::vec3(0, 1, 0));
    view.projection = glm::perspectiveLH_NO(glm::radians(50.0f), 1280 / 720.0f, 0.3f, 300.0f);
    view.position = eye;
    view.viewport = {0, 0, 1280, 720};
    Lighting lighting;
    lighting.hasKeyLight = true;
    lighting.fog = true;
    lighting.points.push_back({{0, 1, 0}, 8, {1, 0.6f, 0.3f}});
    int64_t triangles = 0;
    for (auto _ : state) {
        // A fresh copy gives each frame the same list in the same order, whatever renderView does
        // to it; the copying is part of the measured time.
        std::vector<DrawItem> frame = items;
        renderer.renderView(view, lighting, frame);
        Painter& painter = renderer.painter();
        painter.begin({1280, 720}, view.viewport);
        for (int i = 0; i < 20; ++i)
            painter.drawImage(
                {{10.0f + 60.0f * static_cast<float>(i), 10}, {60.0f + 60.0f * static_cast<float>(i), 80}}, {},
                {0.1f, 0.1f, 0.1f, 0.6f});
        painter.end();
        renderer.present();
        // Waits until the drawing is done, so that its cost falls into this iteration and not only
        // the cost of issuing the commands.
        glFinish();
        triangles = static_cast<int64_t>(items.size()) * static_cast<int64_t>(mesh->triangleCount());
    }
    state.counters["triangles"] = static_cast<double>(triangles);
}
// Wall time is used because the thread's own processor time would miss work the renderer does on
// other threads.
BENCHMARK(busyView)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace vorthane
