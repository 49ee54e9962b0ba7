/*
 * Checks coroutines and tweens that belong to a component and are moved on by the engine's frames.
 * Starting a routine runs it up to its first wait at once; after that the frame or step that meets
 * a wait resumes it. The marks carry the frame number, so a test can name the exact frame in which
 * each wait ended. Handles tell whether a routine or tween is still going.
 */
#include "EngineTest.h"

#include "engine/scene/RoutineScheduler.h"

namespace vorthane::test {
namespace {

class RoutineTest : public EngineTest {};

/// Runs routines that note the frame in which each wait ends.
class Sequencer : public Component {
public:
    std::vector<std::string> marks;
    bool ready = false;

    void mark(const std::string& what) { marks.push_back(what + "@" + std::to_string(Time::get().frameCount)); }

    Routine waits() {
        mark("begin");
        co_await nextFrame();
        mark("next");
        co_await wait(0.5f);
        mark("half");
        // The condition is looked at once a frame. The test sets the flag after frame 37, so the
        // mark reads 38.
        co_await waitUntil([this] { return ready; });
        mark("ready");
        // Waiting on another routine costs no extra frame at its end: the inner one finishes in
        // frame 39 and this one goes on in the same frame.
        co_await inner();
        mark("after-inner");
    }
    Routine inner() {
        co_await nextFrame();
        mark("inner");
    }
    Routine stepper() {
        for (int i = 0; i < 3; ++i) {
            // Of four frames the first runs no step and the others one each, which gives the marks
            // step1 to step3.
            co_await nextStep();
            marks.push_back("step" + std::to_string(Time::get().stepCount));
        }
    }
    Routine forever() {
        for (;;) {
            co_await nextFrame();
            mark("tick");
        }
    }
    Routine realtime() {
        // Counts unscaled time, so 0.5 s is 30 frames even at time scale 0, and a start at frame 0
        // ends at frame 30.
        co_await waitRealtime(0.5f);
        mark("real");
    }
    Routine selfDestruct() {
        co_await nextFrame();
        // The body is not cut short here: it goes on to its next wait, and the object's members
        // can still be used because they last until the end of the frame. The routine then goes
        // with its owner and never resumes.
        destroy(object());
        mark("destroyed");
        co_await nextFrame();
        mark("never");
    }
    Routine failing() {
        // The wait moves the throw out of startRoutine and into a later frame, where the scheduler
        // has to deal with it.
        co_await nextFrame();
        throw std::runtime_error("broken");
    }
};

TEST_F(RoutineTest, WaitsEndInTheRightFrames) {
    Sequencer& sequencer = createObject("S").addComponent<Sequencer>();
    frames(1);
    RoutineHandle handle = sequencer.startRoutine(sequencer.waits());
    EXPECT_EQ(sequencer.marks, (std::vector<std::string>{"begin@1"}));
    frames(1);
    // 0.5 s after frame 2 (time 2/60) is time 32/60: frame 32.
    frames(35);
    EXPECT_EQ(sequencer.marks, (std::vector<std::string>{"begin@1", "next@2", "half@32"}));
    sequencer.ready = true;
    frames(3);
    EXPECT_EQ(sequencer.marks,
              (std::vector<std::string>{"begin@1", "next@2", "half@32", "ready@38", "inner@39", "after-inner@39"}));
    EXPECT_FALSE(handle);
}

TEST_F(RoutineTest, ScaledWaitsFollowTheTimeScaleAndRealtimeOnesDoNot) {
    Sequencer& sequencer = createObject("S").addComponent<Sequencer>();
    Time::get().timeScale = 0;
    sequencer.startRoutine(sequencer.realtime());
    RoutineHandle scaled = sequencer.startRoutine(sequencer.waits());
    frames(100);
    // nextFrame() counts frames and ends even at scale 0, but wait(0.5f) needs game time, which
    // stands still. So the second routine gets no further than "next" and its handle stays true.
    EXPECT_EQ(sequencer.marks, (std::vector<std::string>{"begin@0", "next@1", "real@30"}));
    EXPECT_TRUE(scaled);
}

TEST_F(RoutineTest, StepWaitsResumeAfterEachStep) {
    Sequencer& sequencer = createObject("S").addComponent<Sequencer>();
    sequencer.startRoutine(sequencer.stepper());
    frames(4);
    EXPECT_EQ(sequencer.marks, (std::vector<std::string>{"step1", "step2", "step3"}));
}

TEST_F(RoutineTest, RoutinesStopPauseAndDieWithTheirOwner) {
    Object& object = createObject("S");
    Sequencer& sequencer = object.addComponent<Sequencer>();
    RoutineHandle ticking = sequencer.startRoutine(sequencer.forever());
    frames(2);
    EXPECT_EQ(sequencer.marks.size(), 2u);
    // An inactive owner pauses the routine rather than ending it. The three frames add no marks
    // and are not made up for later: the next active frame adds just one.
    object.setActive(false);
    frames(3);
    EXPECT_EQ(sequencer.marks.size(), 2u);
    object.setActive(true);
    frames(1);
    EXPECT_EQ(sequencer.marks.size(), 3u);
    sequencer.stopRoutine(ticking);
    EXPECT_FALSE(ticking);
    frames(2);
    EXPECT_EQ(sequencer.marks.size(), 3u);

    ticking = sequencer.startRoutine(sequencer.forever());
    destroy(object);
    // Destruction only marks the object, so its routine is held until the end of the frame and is
    // then released.
    EXPECT_TRUE(ticking);
    frames(1);
    EXPECT_FALSE(ticking);
    EXPECT_EQ(RoutineScheduler::routineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsOwnObject) {
    Sequencer& sequencer = createObject("S").addComponent<Sequencer>();
    RoutineHandle handle = sequencer.startRoutine(sequencer.selfDestruct());
    frames(3);
    EXPECT_FALSE(handle);
    EXPECT_EQ(liveObjectCount(), 0);
}

TEST_F(RoutineTest, AFaultEndsOnlyThatRoutine) {
    Sequencer& sequencer = createObject("S").addComponent<Sequencer>();
    RoutineHandle failing = sequencer.startRoutine(sequencer.failing());
    RoutineHandle ticking = sequencer.startRoutine(sequencer.forever());
    // The count is a running total, so the test compares it with its value beforehand. The fault
    // adds one error, and the other routine keeps ticking.
    const int errors = loggedErrorCount();
    frames(2);
    EXPECT_FALSE(failing);
    EXPECT_TRUE(ticking);
    EXPECT_EQ(loggedErrorCount(), errors + 1);
}

class TweenTest : public EngineTest {};

TEST_F(TweenTest, EaseOutSineCoversMostOfTheWayByHalfTime) {
    Component& owner = createObject("T").addComponent<Sequencer>();
    std::vector<glm::vec2> values;
    int completed = 0;
    TweenHandle handle = owner.tween(Tween2Spec{.from = {0, 0},
                                                .to = {100, -50},
                                                .duration = 0.3f,
                                                .ease = Ease::OutSine,
                                                .onUpdate = [&](glm::vec2 value) { values.push_back(value); },
                                                .onComplete =
                                                    [&] {
                                                        EXPECT_EQ(values.back(), glm::vec2(100, -50));
                                                        ++completed;
                                                    }});
    frames(9);
    ASSERT_EQ(values.size(), 9u);
    // Nine frames are 0.15 s, half of the duration. The sine ease gives sin(45°), about 0.7071, so
    // x is 70.71 on the way to 100.
    EXPECT_NEAR(values[8].x, 70.71f, 0.01f);
    frames(20);
    // 0.3 s is 18 frames, so the last 11 of the 29 bring no update. The 18th sets the exact end
    // value before completion is reported, which onComplete checks.
    EXPECT_EQ(values.size(), 18u);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(handle);
}

TEST_F(TweenTest, DelayKillAndUnscaledTime) {
    Component& owner = createObject("T").addComponent<Sequencer>();
    // Both tweens run from 0 to 1, so -1 can only mean that no update has come.
    float delayed = -1;
    float unscaled = -1;
    bool completed = false;
    owner.tween(TweenSpec{.from = 0, .to = 1, .duration = 1, .delay = 0.5f, .onUpdate = [&](float v) { delayed = v; }});
    TweenHandle killed = owner.tween(TweenSpec{.from = 0,
                                               .to = 1,
                                               .duration = 1,
                                               .unscaled = true,
                                               .onUpdate = [&](float v) { unscaled = v; },
                                               .onComplete = [&] { completed = true; }});
    // 29 frames are about 0.483 s, just short of the 0.5 s delay, while the tween without a delay
    // has moved 29/60 of its way.
    frames(29);
    EXPECT_EQ(delayed, -1);
    EXPECT_NEAR(unscaled, 29 / 60.0f, 1e-4f);
    // Scaled time stands still, and the killed tween neither moves nor completes.
    Time::get().timeScale = 0;
    // Left alone, this unscaled tween would finish within the next 60 frames, 89 being more than
    // the 60 it needs.
    killed.kill();
    frames(60);
    EXPECT_EQ(delayed, -1);
    EXPECT_NEAR(unscaled, 29 / 60.0f, 1e-4f);
    EXPECT_FALSE(completed);
    Time::get().timeScale = 1;
    // The delay takes up where it stopped: 31 frames of game time are about 0.517 s, past the
    // delay, so the value has left 0.
    frames(2);
    EXPECT_GT(delayed, 0);
}

} // namespace
} // namespace vorthane::test
