// The battle's cost on one core without drawing: a whole stage under auto-play against the clock, and the heaviest
// step the rules allow: twelve zombies, the 150 sparks at their limit and a grenade going off among them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "battle/GameProcess.h"
#include "battle/effects/EffectComponents.h"
#include "drive/Driver.h"
#include "engine/scene/Engine.h"

namespace vorthane {
namespace {

drive::DriverOptions options(const char* folder) {
    drive::DriverOptions o;
    o.game.dataDir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(o.game.dataDir);
    o.seed = 5;
    return o;
}

bool cleared(drive::Driver& driver) {
    const auto state = nlohmann::json::parse(*driver.execute("state"));
    return state.contains("battle") && state["battle"]["result"] != "EXIT";
}

void stageBattle(benchmark::State& state) {
    drive::Driver driver(options("vorthane-bench-stage"));
    double gameSeconds = 0, realSeconds = 0;
    for (auto _ : state) {
        driver.execute("battle STAGE 0 1 auto");
        const auto start = std::chrono::steady_clock::now();
        int seconds = 0;
        for (; seconds < 150 && !cleared(driver); ++seconds)
            driver.execute("run 1");
        realSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += seconds;
    }
    state.counters["game_s"] = gameSeconds / double(state.iterations());
    state.counters["times_real_time"] = gameSeconds / realSeconds;
}
BENCHMARK(stageBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

void worstStep(benchmark::State& state) {
    drive::Driver driver(options("vorthane-bench-step"));
    double grenadeSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        driver.execute("battle TEST 0 0");
        GameProcess* battle = GameProcess::GetInstance();
        for (int i = 0; i < 12; ++i)
            battle->AddEnemy(i % 9 == 7 ? 0 : i % 9, float(i % 5) * 2 - 4, 0, float(i), 5);
        driver.execute("run 0.5");
        battle->AddSpark(0, 2, 5, 1, 1, 200, Spark::NORMAL);
        state.ResumeTiming();
        // The grenade goes off, and the frames after it carry at least one physics step.
        const auto start = std::chrono::steady_clock::now();
        battle->Grenade(false);
        grenadeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        Engine::instance().runFrame();
        Engine::instance().runFrame();
    }
    state.counters["grenade_ms"] = grenadeSeconds * 1000 / double(state.iterations());
    state.counters["zombies"] = 12;
}
BENCHMARK(worstStep)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same field without the grenade: what twelve zombies and 150 sparks cost a step by themselves.
void crowdedStep(benchmark::State& state) {
    drive::Driver driver(options("vorthane-bench-crowd"));
    driver.execute("battle TEST 0 0");
    GameProcess* battle = GameProcess::GetInstance();
    for (int i = 0; i < 12; ++i)
        battle->AddEnemy(i % 9 == 7 ? 0 : i % 9, float(i % 5) * 2 - 4, 0, float(i), 5);
    driver.execute("run 0.5");
    for (auto _ : state) {
        state.PauseTiming();
        battle->AddSpark(0, 2, 5, 1, 1, 200, Spark::NORMAL);
        state.ResumeTiming();
        Engine::instance().runFrame();
        Engine::instance().runFrame();
        Engine::instance().runFrame();
    }
    state.counters["zombies"] = double(battle->GetEnemyList().size());
}
BENCHMARK(crowdedStep)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace
} // namespace vorthane
