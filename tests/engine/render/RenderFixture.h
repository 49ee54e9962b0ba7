#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace vorthane::test {

/// An offscreen window, with the shaders of content/ read straight from the source tree.
inline std::unique_ptr<Renderer> openOffscreenWindow(glm::ivec2 size) {
    WindowSettings settings;
    settings.size = size;
    settings.offscreen = true;
    return std::make_unique<Renderer>(settings, [](std::string_view path) -> std::optional<std::string> {
        std::ifstream file(std::string(VORTHANE_CONTENT_DIR "/Shaders/") + std::string(path));
        if (!file)
            return std::nullopt;
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    });
}

/// An offscreen window of a small size.
class RenderTest : public ::testing::Test {
protected:
    static constexpr glm::ivec2 SIZE{160, 120};

    void SetUp() override { renderer = openOffscreenWindow(SIZE); }
    void TearDown() override { renderer.reset(); }

    std::unique_ptr<Renderer> renderer;
};

/// A unit cube with a flat normal and a colour on each face.
inline std::shared_ptr<Mesh> makeCube(glm::vec4 colour = glm::vec4(1)) {
    auto mesh = std::make_shared<Mesh>("Cube");
    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        // Two axes across the face, so that the corners wind counter-clockwise seen from outside.
        const glm::vec3 a = glm::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 b = glm::cross(a, n);
        const auto base = static_cast<uint32_t>(mesh->positions.size());
        for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
            mesh->positions.push_back(0.5f * (n + corner.x * a + corner.y * b));
            mesh->normals.push_back(n);
            mesh->colors.push_back(colour);
        }
        mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->finish();
    return mesh;
}

} // namespace vorthane::test
