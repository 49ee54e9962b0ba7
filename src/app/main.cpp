// vorthane: the game.
#include <cstdio>
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "engine/render/Renderer.h"

namespace {

/// "1280x720" in window points; false for anything else.
bool parseSize(const std::string& text, glm::ivec2& size) {
    int width = 0;
    int height = 0;
    char unit = 0;
    // The trailing %c catches leftover text: 1280x720 fills two fields and passes, 1280x720p fills
    // three and 1280 only one, and both are refused.
    if (std::sscanf(text.c_str(), "%dx%d%c", &width, &height, &unit) != 2 || width < 320 || height < 240 ||
        width > 16384 || height > 16384)
        return false;
    // Written only once the checks have passed, so a refused text leaves the caller's size as it
    // was.
    size = {width, height};
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Vorthane, a zombie shooter."};
    app.set_version_flag("--version", "vorthane " VORTHANE_VERSION);
    vorthane::GameOptions options;
    std::string size;
    app.add_flag("--fullscreen", options.window.fullscreen, "Fill the screen");
    app.add_option("--size", size, "The window's size, WIDTHxHEIGHT (1280x720 unless given)");
    app.add_option("--data-dir", options.dataDir, "Where saves live (the XDG data folder unless given)");
    app.add_option("--settings", options.settingsFile, "The settings file (the XDG config folder's unless given)");
    // The macro returns from main by itself for --help, --version and arguments that do not parse,
    // so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    if (!size.empty() && !parseSize(size, options.window.size)) {
        std::fprintf(stderr, "vorthane: --size takes WIDTHxHEIGHT, such as 1280x720 (at least 320x240)\n");
        return 2;
    }

    // Without any display the window library would try them all and print their complaints; say it once.
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "vorthane: cannot open a window: there is no display (set DISPLAY)\n");
        return 1;
    }
    // The game lives inside the try block, so its constructor's errors are caught here and, after
    // a normal run, its destructor shuts the engine down before main returns.
    try {
        vorthane::Game game(std::move(options));
        game.run();
    } catch (const vorthane::RenderError& error) {
        std::fprintf(stderr, "vorthane: %s\n", error.what());
        return 1;
    } catch (const vorthane::DataFolderBusy& error) {
        std::fprintf(stderr, "vorthane: %s\n", error.what());
        return 1;
    }
    return 0;
}
