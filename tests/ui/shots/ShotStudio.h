// What the picture programs share: the screen size from the command line, an offscreen renderer of that size with
// the interface, and saving the frame as a picture.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/controls/InterfaceSystem.h"
#include "engine/core/Environment.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace vorthane::studio {

inline glm::ivec2 screenSize{0};
inline Renderer* renderer = nullptr;

/// Reads `OUT_DIR WIDTHxHEIGHT ...`, makes the folder and starts the scripted clock over the baked resources. None,
/// with `usage` printed, when the arguments do not read.
inline std::optional<std::filesystem::path> start(int argc, char** argv, const char* usage) {
    if (argc < 3 || std::sscanf(argv[2], "%dx%d", &screenSize.x, &screenSize.y) != 2) {
        std::fprintf(stderr, "usage: %s\n", usage);
        return std::nullopt;
    }
    std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    Resources::setRoot(VORTHANE_RESOURCES);
    environment().scriptedTime = std::chrono::microseconds(0);
    return out;
}

/// The interface and an offscreen renderer of the screen size, drawing only when a picture is taken. After the
/// components are registered.
inline void installRenderer() {
    Engine::instance().setDrawing(false);
    Engine::instance().install(std::make_unique<InterfaceSystem>(false));
    WindowSettings settings;
    settings.size = screenSize;
    settings.offscreen = true;
    auto render = std::make_unique<RenderSystem>(settings);
    renderer = &render->renderer();
    Engine::instance().install(std::move(render));
}

inline void frames(int count) {
    for (int i = 0; i < count; ++i)
        Engine::instance().runFrame();
}

/// `NAME-WIDTHxHEIGHT.png` in `folder`.
inline std::filesystem::path pictureFile(const std::filesystem::path& folder, std::string_view name) {
    return folder /
           (std::string(name) + "-" + std::to_string(screenSize.x) + "x" + std::to_string(screenSize.y) + ".png");
}

/// Draws the frame and saves it as `file`; the picture, for a closer look.
inline Image shoot(const std::filesystem::path& file) {
    renderer->drawFrame();
    Image picture = renderer->readPixels();
    renderer->present();
    if (!picture.savePng(file))
        std::fprintf(stderr, "could not write %s\n", file.c_str());
    return picture;
}

/// The lobby's canvas, as its controller sets it at start-up: the full width, and more height on screens squarer
/// than 16:10.
inline glm::vec2 lobbyReference() {
    const float tall = float(screenSize.y) / float(screenSize.x);
    return tall >= 0.625f ? glm::vec2(1280, 1280 * tall) : glm::vec2(1280, 800);
}

} // namespace vorthane::studio
