#pragma once

#include <cstdint>

namespace vorthane {

/// The engine's clocks, as the frame and step handlers see them. Inside a step handler `deltaTime` is the step length.
struct Time {
    static Time& get();

    /// Scaled seconds since the last frame (or the step length during steps).
    float deltaTime = 0;
    /// Real seconds since the last frame, as the frame clock counts them.
    float unscaledDeltaTime = 0;
    /// The length of one physics step in scaled seconds.
    float fixedDeltaTime = 0.02f;
    /// How fast scaled time runs: 0 stops steps, tweens and scaled waits.
    float timeScale = 1;
    /// The longest frame that scaled time counts, so that a stall does not run a burst of steps.
    float maximumDeltaTime = 1.0f / 3.0f;
    /// Scaled seconds of frames so far (of steps so far, inside a step handler).
    double time = 0;
    /// Scaled seconds of the steps so far.
    double fixedTime = 0;
    double unscaledTime = 0;
    int64_t frameCount = 0;
    int64_t stepCount = 0;
    /// True while the step handlers and the simulation of a step run.
    bool inStep = false;
};

} // namespace vorthane
