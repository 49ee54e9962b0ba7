// How soon the game answers with the software renderer at 1280 x 720: the first drawn frame after the process was
// started (a new game, through a fresh data folder), and the changes a player waits on in the lobby: from the main
// menu to the weapon page, and from the main menu's battle start to the first frame of the loading page. Each
// change is timed from the frame that asks for it to the end of the first frame that shows it.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

#include "GameBench.h"
#include "app/Game.h"
#include "data/GlobalData.h"
#include "data/defines/GameDefine.h"
#include "data/records/TutorialHandler.h"
#include "engine/core/Environment.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "lobby/start/MainHandlerMgr.h"
#include "lobby/weapons/WeaponHaveListMgr.h"

namespace vorthane {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int START_UP_FRAMES = 60 * 20;

/// Seconds since the kernel started this process, to the clock tick (10 ms), so that loading the program and its
/// libraries count too.
double secondsSinceProcessStart() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // The process's name may hold spaces; the fields after it are plain numbers.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    for (int i = 3; i < 22; ++i)
        fields >> field;
    unsigned long long startTicks = 0;
    fields >> startTicks;
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    return uptime - double(startTicks) / double(sysconf(_SC_CLK_TCK));
}

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

std::unique_ptr<Game> sGame;

void drawnFrame() {
    Engine::instance().runFrame();
    glFinish();
}

void firstFrame(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        sGame = std::make_unique<Game>(bench::offscreenGame("vorthane-lobby-start-bench"));
        Engine::instance().setDrawing(true);
        drawnFrame();
        state.counters["since_launch_ms"] = secondsSinceProcessStart() * 1000;
        state.counters["since_game_ms"] = millisecondsSince(start);
    }
}

/// Through the logo and the title into the lobby, drawing every frame as the player sees it.
MainHandlerMgr* lobbyReady(benchmark::State& state) {
    Engine& engine = Engine::instance();
    for (int i = 0;
         i < START_UP_FRAMES && !(MainHandlerMgr::getInstance() && MainHandlerMgr::getInstance()->mainMenu()); ++i)
        engine.runFrame();
    MainHandlerMgr* lobby = MainHandlerMgr::getInstance();
    if (!sGame || !lobby || !lobby->mainMenu()) {
        state.SkipWithError("the lobby did not start");
        return nullptr;
    }
    GlobalData::getTutorialHandler().setState(TutorialHandler::FINISHED);
    for (int i = 0; i < 30; ++i)
        drawnFrame();
    return lobby;
}

void weaponPageOpens(benchmark::State& state) {
    MainHandlerMgr* lobby = lobbyReady(state);
    if (!lobby)
        return;
    double slowest = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        lobby->makeWeapon();
        drawnFrame();
        slowest = std::max(slowest, millisecondsSince(start));
        state.PauseTiming();
        lobby->destroyWeapon();
        for (int i = 0; i < 10; ++i)
            drawnFrame();
        state.ResumeTiming();
    }
    state.counters["slowest_ms"] = slowest;
}

void loadingPageOpens(benchmark::State& state) {
    MainHandlerMgr* lobby = lobbyReady(state);
    // The game ends here, before the engine's own statics do.
    if (!lobby) {
        sGame.reset();
        return;
    }
    // A stage game asks for the carried guns first; the change is timed from the list's start button.
    lobby->startStageGame(GameDefine::STAGE, 0, 0, false);
    WeaponHaveListMgr* list = nullptr;
    for (int i = 0; i < 120 && !(list = findComponent<WeaponHaveListMgr>()); ++i)
        drawnFrame();
    if (!list) {
        state.SkipWithError("no carried-weapon list");
        sGame.reset();
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        list->OnGameStartButtonClick();
        int frames = 0;
        while (SceneManager::instance().active().name() != "Load" && frames++ < 10)
            drawnFrame();
        // The loading page's first frame, drawn.
        drawnFrame();
        state.counters["change_ms"] = millisecondsSince(start);
        state.counters["frames"] = frames + 1;
        state.counters["scene_is_loading_page"] = SceneManager::instance().active().name() == "Load" ? 1 : 0;
    }
    sGame.reset();
}

BENCHMARK(firstFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(weaponPageOpens)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(loadingPageOpens)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorthane
