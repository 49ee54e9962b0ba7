// The battle's cost on one core without drawing: a whole stage under auto-play against the clock, and the heaviest
// step the rules allow: twelve zombies, the 150 sparks at their limit and a grenade going off among them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "battle/GameProcess.h"
#include "battle/effects/Spark.h"
#include "drive/Driver.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"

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

// The slowest frame after the grenade, each frame timed by itself: the grenade's own sparks and those of the hits in
// the same step take the 150 to their limit, and the frames after it carry the steps in which all of them still fly
// from one spot. The reported time is that slowest frame; a frame carries at most one step.
void worstStep(benchmark::State& state) {
    drive::Driver driver(options("vorthane-bench-step"));
    Engine& engine = Engine::instance();
    double grenadeFrames = 0, slowest = 0;
    int steps = 0, sparks = 0;
    for (auto _ : state) {
        driver.execute("battle TEST 0 0");
        GameProcess* battle = GameProcess::GetInstance();
        for (int i = 0; i < 12; ++i)
            battle->AddEnemy(i % 9 == 7 ? 0 : i % 9, float(i % 5) * 2 - 4, 0, float(i), 5);
        driver.execute("run 0.5");
        // 66 sparks already fly, so that the grenade makes all its own (56 to 84) within the limit.
        battle->AddSpark(0, 2, 5, 1, 1, 200, Spark::NORMAL);
        const std::vector<Spark*> flying = battle->battleObjects<Spark>();
        for (size_t i = 66; i < flying.size(); ++i)
            destroy(flying[i]->object());
        engine.runFrame();

        double worst = 0;
        for (int frame = 0; frame < 10; ++frame) {
            const int64_t stepsBefore = Time::get().stepCount;
            const auto start = std::chrono::steady_clock::now();
            if (frame == 0) {
                battle->Grenade(false);
                battle->AddSpark(0, 2, 5, 1, 1, 200, Spark::NORMAL);
            }
            engine.runFrame();
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            if (frame == 0) {
                grenadeFrames += seconds;
                sparks += int(battle->battleObjects<Spark>().size());
            }
            steps += int(Time::get().stepCount - stepsBefore);
            worst = std::max(worst, seconds);
        }
        slowest = std::max(slowest, worst);
        state.SetIterationTime(worst);
    }
    const double n = double(state.iterations());
    state.counters["grenade_frame_ms"] = grenadeFrames * 1000 / n;
    state.counters["slowest_ms"] = slowest * 1000;
    state.counters["steps_per_10_frames"] = steps / n;
    state.counters["sparks"] = sparks / n;
    state.counters["zombies"] = 12;
}
BENCHMARK(worstStep)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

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
