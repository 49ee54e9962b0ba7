// The cost of the lobby's screens with the game's own content and the software renderer at 1280 x 720: the main
// menu (argument 0) and the weapon page with its turning gun (argument 1), reached through the start-up chain of a
// new game. Reports the median and 99th-percentile frame, the draw calls and the triangles of one frame.
#include "GameBench.h"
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
        auto* made = new Game(bench::offscreenGame("vorthane-lobby-bench"));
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
    bench::timeFrames(state, instance, 30);
    if (state.range(0) == WEAPON_PAGE) {
        lobby->destroyWeapon();
        engine.runFrame();
    }
}

BENCHMARK(lobbyScreen)->Arg(MAIN_MENU)->Arg(WEAPON_PAGE)->Iterations(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vorthane
