// The cost of the lobby's screens with the game's own content and the software renderer at 1280 x 720: the main
// menu (argument 0) and the weapon page with its turning gun (argument 1), reached through the start-up chain of a
// new game. Reports the median and 99th-percentile frame, the draw calls and the triangles of one frame.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "app/Game.h"
#include "data/GlobalData.h"
#include "data/records/TutorialHandler.h"
#include "engine/core/Environment.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "lobby/start/MainHandlerMgr.h"

namespace vorthane {
namespace {

constexpr int MAIN_MENU = 0, WEAPON_PAGE = 1;
constexpr int START_UP_FRAMES = 60 * 20;

Game& game() {
    static Game* instance = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        environment().scriptedTime = std::chrono::microseconds(0);
        GameOptions options;
        options.scripted = true;
        options.offline = true;
        options.dataDir = std::filesystem::temp_directory_path() / "vorthane-lobby-bench";
        std::filesystem::remove_all(options.dataDir);
        options.window.offscreen = true;
        options.window.vsync = false;
        options.window.size = {1280, 720};
        auto* made = new Game(options);
        // Through the logo and the title into the lobby, without drawing.
        Engine& engine = Engine::instance();
        engine.setDrawing(false);
        for (int i = 0;
             i < START_UP_FRAMES && !(MainHandlerMgr::getInstance() && MainHandlerMgr::getInstance()->mainMenu()); ++i)
            engine.runFrame();
        GlobalData::getTutorialHandler().setState(TutorialHandler::FINISHED);
        return made;
    }();
    return *instance;
}

void lobbyScreen(benchmark::State& state) {
    Game& instance = game();
    Engine& engine = Engine::instance();
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!lobby || !lobby->mainMenu()) {
        state.SkipWithError("the lobby did not start");
        return;
    }
    if (state.range(0) == WEAPON_PAGE)
        lobby->makeWeapon();
    engine.setDrawing(std::getenv("BENCH_NO_DRAW") == nullptr);
    for (int i = 0; i < 30; ++i)
        engine.runFrame();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.runFrame();
        glFinish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    engine.setDrawing(false);
    std::sort(frames.begin(), frames.end());
    const DrawStats stats = instance.renderSystem().renderer().stats();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
    if (state.range(0) == WEAPON_PAGE) {
        lobby->destroyWeapon();
        engine.runFrame();
    }
}

BENCHMARK(lobbyScreen)->Arg(MAIN_MENU)->Arg(WEAPON_PAGE)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorthane
