/*
 * Checks the countdown timers by stepping them with fixed frame times. Each update adds its
 * milliseconds to the timers in the order they were added, until one fires; that one is removed,
 * reports its id to its listener and ends the stepping for the frame.
 */
#include "foundation/TimerBehaviour.h"

#include <gtest/gtest.h>

namespace vorthane {
namespace {

struct Recorder : TimerListener {
    std::vector<int> fired;
    std::function<void(int)> onFire;
    void onTimer(int id) override {
        fired.push_back(id);
        if (onFire)
            onFire(id);
    }
};

TEST(TimerBehaviour, FiresOnlyOnceTheIntervalIsExceeded) {
    TimerBehaviour timers;
    Recorder recorder;
    timers.addTimer(1, 1000, &recorder);
    // 50 frames of 20 make exactly 1000, which is not yet more than the interval. The next frame
    // makes 1020.
    for (int frame = 1; frame <= 50; ++frame)
        timers.update(20);
    EXPECT_TRUE(recorder.fired.empty());
    timers.update(20);
    EXPECT_EQ(recorder.fired, std::vector<int>{1});
    EXPECT_TRUE(timers.timers().empty());
}

TEST(TimerBehaviour, FiresOneTimerAFrameAndHoldsTheOnesBehind) {
    TimerBehaviour timers;
    Recorder recorder;
    timers.addTimer(1, 10, &recorder);
    timers.addTimer(2, 10, &recorder);
    timers.update(20);
    EXPECT_EQ(recorder.fired, std::vector<int>{1});
    // Timer 1 is gone, so this is timer 2, which got none of the first frame's time.
    EXPECT_EQ(timers.timers()[0].calTime, 0);
    timers.update(20);
    EXPECT_EQ(recorder.fired, (std::vector<int>{1, 2}));
}

TEST(TimerBehaviour, NeverStepsIdZeroNorFiresWithoutAListener) {
    TimerBehaviour timers;
    Recorder recorder;
    timers.addTimer(0, 10, &recorder);
    timers.addTimer(3, 10, nullptr);
    timers.update(100);
    EXPECT_TRUE(recorder.fired.empty());
    EXPECT_EQ(timers.timers()[0].calTime, 0);
    // Far over its interval of 10, yet it stays in the list, as there is nobody to tell.
    EXPECT_EQ(timers.timers()[1].calTime, 100);
    timers.deleteTimer(0);
    EXPECT_EQ(timers.timers().size(), 1u);
}

TEST(TimerBehaviour, StartsATimerAddedWhileFiringOnTheNextFrame) {
    TimerBehaviour timers;
    Recorder recorder;
    // The listener changes the timer list from inside update. The new timer starts at 0 and needs
    // two more frames, 40 against 30.
    recorder.onFire = [&](int id) {
        if (id == 1)
            timers.addTimer(2, 30, &recorder);
    };
    timers.addTimer(1, 10, &recorder);
    timers.update(20);
    ASSERT_EQ(timers.timers().size(), 1u);
    EXPECT_EQ(timers.timers()[0].calTime, 0);
    timers.update(20);
    timers.update(20);
    EXPECT_EQ(recorder.fired, (std::vector<int>{1, 2}));
}

} // namespace
} // namespace vorthane
