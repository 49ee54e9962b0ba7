#include "engine/scene/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Environment.h"
#include "engine/core/Time.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"

namespace vorthane {
namespace {

/// Steps are due when the accumulated time reaches a step length, less this much, so that rounding never drops one.
constexpr double STEP_TOLERANCE = 1e-7;
constexpr int64_t MICROS = 1'000'000;

int64_t steadyMicros() {
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

Engine& Engine::instance() {
    // Never destroyed: the app shuts the engine down itself, while everything is still there.
    static auto* instance = new Engine();
    return *instance;
}

Engine::~Engine() = default;

void Engine::runFrame() {
    Time& time = Time::get();
    Environment& env = environment();
    double seconds;
    const int rate = std::max(targetFrameRate, 1);
    if (env.scriptedTime) {
        // A scripted frame is exactly 1/rate s; the wall clock moves on by whole microseconds without drifting.
        const int64_t before = time.frameCount * MICROS / rate;
        const int64_t after = (time.frameCount + 1) * MICROS / rate;
        *env.scriptedTime += std::chrono::microseconds(after - before);
        seconds = 1.0 / rate;
        mLastTicks = -1;
    } else {
        const int64_t now = steadyMicros();
        seconds = mLastTicks < 0 ? 1.0 / rate : static_cast<double>(now - mLastTicks) / MICROS;
        mLastTicks = now;
    }
    ++time.frameCount;
    time.unscaledDeltaTime = static_cast<float>(seconds);
    time.unscaledTime += seconds;
    // Steps and the scaled clock add up in double, so that 60 frames make exactly 50 steps and one second.
    const double scaled = std::min(seconds, static_cast<double>(time.maximumDeltaTime)) * time.timeScale;
    time.deltaTime = static_cast<float>(scaled);

    for (auto& system : mSystems)
        system->input();

    mStepAccumulator += scaled;
    const double stepLength = time.fixedDeltaTime;
    while (stepLength > 0 && mStepAccumulator + STEP_TOLERANCE >= stepLength) {
        mStepAccumulator -= stepLength;
        step();
    }

    time.time += scaled;
    Lifecycle::runStarts();
    Lifecycle::runFrames();
    RoutineScheduler::resumeFrames();
    RoutineScheduler::updateTweens();
    for (auto& system : mSystems)
        system->animate(time.deltaTime);
    Lifecycle::runLateFrames();
    if (mDrawing)
        for (auto& system : mSystems)
            system->draw();
    Lifecycle::runDueDestroys();
    Lifecycle::freeDestroyed();
    SceneManager::instance().applyPendingLoads();
}

void Engine::step() {
    Time& time = Time::get();
    const float frameDelta = time.deltaTime;
    const double frameTime = time.time;
    ++time.stepCount;
    time.inStep = true;
    time.deltaTime = time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    time.time = time.fixedTime;
    Lifecycle::runStarts();
    Lifecycle::runSteps();
    for (auto& system : mSystems)
        system->simulate(time.fixedDeltaTime);
    RoutineScheduler::resumeSteps();
    time.inStep = false;
    time.deltaTime = frameDelta;
    time.time = frameTime;
}

void Engine::run() {
    using namespace std::chrono;
    auto next = steady_clock::now();
    while (!mQuit) {
        const auto frameLength = microseconds(MICROS / std::max(targetFrameRate, 1));
        if (mPaused) {
            // Only the window's events, until focus or a quit comes back.
            for (auto& system : mSystems)
                system->input();
            mLastTicks = -1;
            std::this_thread::sleep_for(frameLength);
            next = steady_clock::now();
            continue;
        }
        runFrame();
        next += frameLength;
        const auto now = steady_clock::now();
        if (next > now)
            std::this_thread::sleep_until(next);
        else if (now - next > frameLength * 4)
            next = now;
    }
    shutdown();
}

void Engine::requestQuit() {
    if (mQuit)
        return;
    mQuit = true;
    Lifecycle::broadcast(Lifecycle::Event::Quit);
}

void Engine::setPaused(bool paused) {
    if (mPaused == paused)
        return;
    mPaused = paused;
    Lifecycle::broadcast(paused ? Lifecycle::Event::Pause : Lifecycle::Event::Resume);
}

void Engine::setFocused(bool focused) {
    if (mFocused == focused)
        return;
    mFocused = focused;
    Lifecycle::broadcast(focused ? Lifecycle::Event::Focus : Lifecycle::Event::Blur);
    if (pauseOnFocusLoss)
        setPaused(!focused);
}

void Engine::trimSystems() {
    for (const auto& system : mSystems)
        system->trim();
}

void Engine::shutdown() {
    SceneManager::instance().clear();
    while (!mSystems.empty())
        mSystems.pop_back();
    // Back to the state before the first frame, so that a new run (or the next test) starts the same way.
    Time::get() = Time{};
    mStepAccumulator = 0;
    mLastTicks = -1;
    mDrawing = true;
    mQuit = false;
    mPaused = false;
    mFocused = true;
}

} // namespace vorthane
