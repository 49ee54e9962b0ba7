// What the benches of the whole game share: a scripted game without sound or network in an offscreen 1280 x 720
// window, and the figures of a run of drawn frames.
#pragma once

#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <vector>

#include "app/Game.h"
#include "engine/core/Environment.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"

namespace vorthane::bench {

/// The options of a benched game. With a `dataFolder` name, it starts as a new game from an empty folder of that
/// name in the temporary folder.
inline GameOptions offscreenGame(std::string_view dataFolder = {}) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    environment().scriptedTime = std::chrono::microseconds(0);
    GameOptions options;
    options.scripted = true;
    options.offline = true;
    if (!dataFolder.empty()) {
        options.dataDir = std::filesystem::temp_directory_path() / dataFolder;
        std::filesystem::remove_all(options.dataDir);
    }
    options.window.offscreen = true;
    options.window.vsync = false;
    options.window.size = {1280, 720};
    return options;
}

/// Draws `warmUpFrames` frames, then times one frame an iteration (drawn unless BENCH_NO_DRAW is set) and reports
/// the median and 99th-percentile frame with the draw calls and triangles of the last one. Drawing is off after.
inline void timeFrames(benchmark::State& state, Game& game, int warmUpFrames) {
    Engine& engine = Engine::instance();
    engine.setDrawing(std::getenv("BENCH_NO_DRAW") == nullptr);
    for (int i = 0; i < warmUpFrames; ++i)
        engine.runFrame();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        engine.runFrame();
        glFinish();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    engine.setDrawing(false);
    if (frames.empty())
        return;
    std::sort(frames.begin(), frames.end());
    const DrawStats stats = game.renderSystem().renderer().stats();
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
}

} // namespace vorthane::bench
