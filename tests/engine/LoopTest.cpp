/*
 * Checks how the engine turns clock time into frames and fixed steps, and how its main loop ends.
 * Most tests drive frames by hand under a scripted clock, which makes counts exact and runs
 * repeatable; the last one lets the loop pace itself by the wall clock.
 */
#include "EngineTest.h"

namespace vorthane::test {
namespace {

class LoopTest : public EngineTest {};

TEST_F(LoopTest, StepsOfTwoHundredthsFollowTheTimeScale) {
    const Time& time = Time::get();
    frames(60);
    EXPECT_EQ(time.stepCount, 50);
    EXPECT_NEAR(time.time, 1.0, 1e-9);
    EXPECT_EQ(environment().scriptedTime->count(), 1'000'000);

    Time::get().timeScale = 0.5f;
    // At half speed 60 frames add 0.5 s of game time, so 25 steps join the first 50. At scale 0
    // steps stop, while frames and the scripted clock go on.
    frames(60);
    EXPECT_EQ(time.stepCount, 75);
    EXPECT_NEAR(time.time, 1.5, 1e-6);
    EXPECT_NEAR(time.unscaledTime, 2.0, 1e-9);

    Time::get().timeScale = 0;
    frames(60);
    EXPECT_EQ(time.stepCount, 75);
    EXPECT_EQ(time.frameCount, 180);
    EXPECT_EQ(environment().scriptedTime->count(), 3'000'000);
}

/// Counts the steps it sees and what the clocks say inside them.
class StepCounter : public Component {
public:
    int steps = 0;
    float stepDelta = 0;
    void onStep() override {
        ++steps;
        stepDelta = Time::get().deltaTime;
    }
};

TEST_F(LoopTest, StepHandlersSeeTheStepLength) {
    StepCounter& counter = createObject("Counter").addComponent<StepCounter>();
    // 3.0667 s divided by 0.02 s is 153.3, so 153 whole steps have run and the rest waits.
    frames(184); // 3.0667 s
    EXPECT_EQ(counter.steps, 153);
    EXPECT_FLOAT_EQ(counter.stepDelta, 0.02f);
}

/// Draws from the shared generator every frame.
class Dice : public Component {
public:
    std::vector<int> rolls;
    void onFrame() override { rolls.push_back(environment().random.range(0, 1000)); }
};

TEST_F(LoopTest, TheSameSeedRepeatsTheRun) {
    std::vector<int> runs[2];
    for (auto& run : runs) {
        environment().random = RandomGenerator(42);
        environment().scriptedTime = std::chrono::microseconds(0);
        Dice& dice = createObject("Dice").addComponent<Dice>();
        frames(30);
        // The rolls are copied out first because shutdown takes the component with it.
        run = dice.rolls;
        Engine::instance().shutdown();
    }
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0].size(), 30u);
}

/// Asks to quit in its twelfth frame.
class Quitter : public Component {
public:
    int frames = 0;
    void onFrame() override {
        if (++frames == 12)
            Engine::instance().requestQuit();
    }
    void onQuit() override { journal().push_back("quit"); }
    void onDestroy() override { journal().push_back("destroy"); }
};

TEST_F(LoopTest, RunPacesFramesToSixtyASecondUntilQuit) {
    // Without a scripted time the loop waits in real time, which the measured duration relies on.
    environment().scriptedTime.reset();
    Object& object = createObject("Quitter");
    object.addComponent<Quitter>();
    Handle<Object> handle = object.handle();
    const auto start = std::chrono::steady_clock::now();
    Engine::instance().run();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Twelve frames paced at 1/60 s take at least eleven frame lengths; the loop then shuts the engine down.
    EXPECT_GE(seconds, 11 / 60.0);
    EXPECT_FALSE(handle);
    EXPECT_EQ(liveObjectCount(), 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"quit", "destroy"}));
}

} // namespace
} // namespace vorthane::test
