#pragma once

namespace vorthane {

/// Actors count their time in logical frames of 1/30 s, gathered from physics steps at the actor's own speed.
struct LogicalFrames {
    static constexpr float FRAME = 0.0333f;

    /// One physics step of `stepLength` seconds at `speed`: runs `perStep` and, for every logical frame that has
    /// come due, `perFrame`; an actor behind by several frames catches up within the step, each catch-up with its own
    /// per-step work. `accumulator` is the actor's fraction of a frame; a frame that starts a new motion clears it.
    template <class PerStep, class PerFrame>
    static void step(float& accumulator, const float& speed, float stepLength, PerStep&& perStep, PerFrame&& perFrame) {
        for (;;) {
            perStep();
            if (accumulator < 1)
                accumulator += speed * (stepLength / FRAME);
            if (accumulator < 1)
                return;
            perFrame();
            if (accumulator >= 1)
                accumulator -= 1;
            if (accumulator < 1)
                return;
        }
    }
};

} // namespace vorthane
