#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/System.h"

namespace vorthane {

/// Runs frames: input, the due physics steps, frame handlers, routines and tweens, animation, late handlers,
/// drawing and freeing, in that order. With a scripted clock (environment().scriptedTime) a frame is exactly 1/60 s.
class Engine {
public:
    static Engine& instance();

    /// Takes ownership; systems take their turns in the order they were installed.
    template <class T>
    T& install(std::unique_ptr<T> system) {
        T& installed = *system;
        mSystems.push_back(std::move(system));
        return installed;
    }

    /// One frame.
    void runFrame();
    /// Frames paced to `targetFrameRate` until a quit is requested; then the quit handlers and shutdown.
    void run();

    /// Whether frames are drawn; the scripted player draws only when asked.
    void setDrawing(bool drawing) { mDrawing = drawing; }
    bool drawing() const { return mDrawing; }

    /// The quit handlers run at once; the loop ends after this frame.
    void requestQuit();
    bool quitRequested() const { return mQuit; }

    /// A paused app runs no frames in `run`; components hear onPause.
    void setPaused(bool paused);
    bool paused() const { return mPaused; }
    /// Components hear onFocus; losing focus pauses unless `pauseOnFocusLoss` is off.
    void setFocused(bool focused);
    bool focused() const { return mFocused; }
    bool pauseOnFocusLoss = true;
    int targetFrameRate = 60;

    /// At a scene change, between the old scenes' going and the new one's coming: each system lets go of what only
    /// the old scenes used.
    void trimSystems();

    /// Destroys every object (with their handlers) and then the systems.
    void shutdown();

private:
    Engine() = default;
    ~Engine();

    void step();

    std::vector<std::unique_ptr<System>> mSystems;
    double mStepAccumulator = 0;
    int64_t mLastTicks = -1;
    bool mDrawing = true;
    bool mQuit = false;
    bool mPaused = false;
    bool mFocused = true;
};

} // namespace vorthane
