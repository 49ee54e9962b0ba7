/*
 * Tests the animator's logic without a scene: AnimatorController turns JSON into states and
 * transitions, AnimatorPlayback steps through them, and ClipChannel samples keys. Parameters are
 * set on the playback first and take effect at the next advance, which picks a transition and then
 * moves the time on. The tests therefore depend on the order of their calls, as each continues
 * from the state that the previous steps left. The error cases check that a rejected controller
 * names its file and the faulty place.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorPlayback.h"
#include "engine/core/Value.h"

namespace vorthane {
namespace {

// A zombie's machine in miniature: "Motion" picks the state from anywhere, a trigger flinches, a bool and a float
// steer a walk, and an attack returns to idle by itself.
constexpr const char* zombie = R"({
  "parameters": {"Motion": "int", "Flinch": "trigger", "Hurry": "bool", "Pace": {"type": "float", "value": 0.5}},
  "entry": "Idle",
  "clips": {
    "Still": {"length": 1, "loop": true, "channels": [{"target": "", "property": "alpha", "keys": [[0, 1]]}]},
    "Swing": {"length": 0.5, "channels": [{"target": "", "property": "alpha", "keys": [[0, 0], [0.5, 1]]}]}
  },
  "states": [
    {"name": "Idle", "clip": "Still"},
    {"name": "Walk", "clip": "Still", "speed": 2},
    {"name": "Run", "clip": "Still"},
    {"name": "Attack", "clip": "Swing"},
    {"name": "Flinch", "clip": "Swing"}
  ],
  "transitions": [
    {"from": "any", "to": "Idle", "when": [["Motion", "==", 0]], "duration": 0.2},
    {"from": "any", "to": "Walk", "when": [["Motion", "==", 3]], "duration": 0.1},
    {"from": "any", "to": "Attack", "when": [["Motion", "==", 13]]},
    {"from": "any", "to": "Flinch", "when": [["Flinch"]], "toSelf": true},
    {"from": "Walk", "to": "Run", "when": [["Hurry", "==", true], ["Pace", ">", 0.8]], "duration": 0.25},
    {"from": "Attack", "to": "Idle", "exitTime": 1, "duration": 0.1}
  ]
})";

// Gives each test a fresh playback of the zombie's machine, starting in Idle with "Motion" at 0.
class ControllerTest : public ::testing::Test {
protected:
    ControllerTest()
        : controller(std::make_shared<const AnimatorController>(
              AnimatorController::parse(Value::parse(zombie), "Controllers/Zombie"))),
          playback(controller) {}

    // The playback knows its state by index, and the controller's list gives the name. The view
    // points into the controller, which the fixture keeps alive.
    std::string_view state() const { return controller->states[size_t(playback.current().state)].name; }

    // Must stay declared before playback: members are initialised in this order, and playback is
    // built from the controller.
    std::shared_ptr<const AnimatorController> controller;
    AnimatorPlayback playback;
};

TEST_F(ControllerTest, ParametersPickStatesAndCrossFadesWeighOverTheirDuration) {
    EXPECT_EQ(state(), "Idle");
    playback.setInteger("Motion", 3);
    playback.advance(0.025f);
    EXPECT_EQ(state(), "Walk");
    EXPECT_TRUE(playback.fading());
    // The transition is taken and advanced in one call: 0.025 of its 0.1 s gives a weight of 0.25.
    EXPECT_NEAR(playback.weight(), 0.25f, 1e-5f);
    EXPECT_NEAR(playback.current().time, 0.05f, 1e-5f) << "the walk plays at twice its speed";
    playback.advance(0.05f);
    EXPECT_NEAR(playback.weight(), 0.75f, 1e-5f);
    // Idle has run through both steps at normal speed, 0.025 + 0.05.
    EXPECT_NEAR(playback.previous().time, 0.075f, 1e-5f) << "the state faded from plays on";
    playback.advance(0.05f);
    EXPECT_FALSE(playback.fading());
    EXPECT_EQ(playback.weight(), 1.f);

    // Both conditions must hold.
    playback.setBool("Hurry", true);
    // "Pace" still has its default of 0.5, which is not above 0.8.
    playback.advance(0.1f);
    EXPECT_EQ(state(), "Walk");
    playback.setFloat("Pace", 0.9f);
    playback.advance(0.1f);
    EXPECT_EQ(state(), "Run");

    // A transition from any state does not restart the state that plays, so "Motion" may stay set.
    playback.setInteger("Motion", 0);
    playback.advance(0.3f);
    EXPECT_EQ(state(), "Idle");
    const float time = playback.current().time;
    playback.advance(0.1f);
    EXPECT_EQ(state(), "Idle");
    // A restart would have put the time at 0.1 instead of adding to it.
    EXPECT_NEAR(playback.current().time, time + 0.1f, 1e-5f);
}

TEST_F(ControllerTest, TriggersAreSpentExitTimesWaitAndSpeedScalesEverything) {
    // No transition asks for 99. With the default of 0, the way from any state to Idle would end
    // the flinch on the next turn.
    playback.setInteger("Motion", 99);
    playback.setTrigger("Flinch");
    playback.advance(0.1f);
    EXPECT_EQ(state(), "Flinch");
    EXPECT_FALSE(playback.getBool("Flinch")) << "taking the transition spends the trigger";
    playback.advance(0.1f);
    EXPECT_EQ(state(), "Flinch");
    playback.setTrigger("Flinch");
    playback.advance(0.1f);
    // Without the restart the time would be 0.3. With it the clip begins again and then advances
    // by 0.1.
    EXPECT_NEAR(playback.current().time, 0.1f, 1e-5f) << "this one may restart its own state";

    playback.setInteger("Motion", 13);
    playback.advance(0.2f);
    EXPECT_EQ(state(), "Attack");
    // "Motion" is still 13, but without "toSelf" that does not restart Attack, so its time goes
    // from 0.2 to 0.4.
    playback.advance(0.2f);
    EXPECT_EQ(state(), "Attack") << "still swinging";
    // Clears the request before the swing ends, or Idle would lead straight back to Attack.
    playback.setInteger("Motion", 99);
    playback.advance(0.2f);
    // The exit time is a fraction of the clip. This turn began at 0.4 of 0.5 s, which is 0.8 and
    // short of 1, and ended at 0.6. The next turn finds 1.2 and leaves.
    EXPECT_EQ(state(), "Attack") << "the swing is over, and its way out is taken on the next turn";
    playback.advance(0.05f);
    EXPECT_EQ(state(), "Idle");
    EXPECT_NEAR(playback.clipTime(playback.previous()), 0.5f, 1e-5f) << "a clip that does not loop holds its end";

    playback.setSpeed(0);
    const float held = playback.current().time;
    playback.advance(1);
    EXPECT_EQ(playback.current().time, held);
    EXPECT_TRUE(playback.fading()) << "a paused actor's cross-fade waits too";
    playback.setSpeed(0.5f);
    playback.advance(0.2f);
    // At half speed, 0.2 s of game time adds 0.1 s.
    EXPECT_NEAR(playback.current().time, held + 0.1f, 1e-5f);
}

TEST(ControllerErrors, NameTheFileAndThePlace) {
    // Pairs of a broken controller and a piece of text its error must contain. Transitions are
    // counted from 1 in the messages.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": []})", "states"},
        {R"({"states": [{"name": "A"}], "entry": "B"})", "entry"},
        {R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "C", "exitTime": 1}]})", "transition 1"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "any", "to": "A", "when": [["X"]]}]})",
         "no parameter is named \"X\""},
        {R"({"parameters": {"M": "int"}, "states": [{"name": "A"}],
             "transitions": [{"from": "any", "to": "A", "when": [["M"]]}]})",
         "only a bool or a trigger"},
        {R"({"parameters": {"M": "number"}, "states": [{"name": "A"}]})", "parameter \"M\""},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A"}]})", "condition or an exit time"},
        {R"({"clips": {"C": {"channels": [{"property": "size", "keys": [[0, 1]]}]}}, "states": [{"name": "A"}]})",
         "clip \"C\""},
        {R"({"clips": {"C": {"channels": [{"property": "alpha", "keys": [[1, 1], [0, 0]]}]}},
             "states": [{"name": "A"}]})",
         "keys go forward"},
    };
    for (const auto& [text, place] : cases) {
        // A text that parses is reported as a failure and the loop goes on, so one run shows all
        // the cases that were wrongly accepted.
        try {
            AnimatorController::parse(Value::parse(text), "Controllers/Broken");
            ADD_FAILURE() << "accepted " << text;
        } catch (const ControllerError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("Controllers/Broken"), std::string::npos) << message;
            EXPECT_NE(message.find(place), std::string::npos) << message;
        }
    }
}

TEST(ClipChannel, SamplesLinearStepAndRotationKeysAndHoldsTheEnds) {
    ClipChannel move{"", ClipProperty::Position, ClipChannel::Interpolation::Linear, {0, 1, 3}, {}};
    move.values = {glm::vec4(0), glm::vec4(2, 0, 0, 0), glm::vec4(2, 4, 0, 0)};
    // The caller keeps the cursor, and sample moves it as it finds its place among the keys. The
    // calls below share it on purpose, going forwards, backwards and past the end.
    size_t cursor = 0;
    EXPECT_EQ(move.sample(-1, cursor), glm::vec4(0));
    EXPECT_EQ(move.sample(0.5f, cursor), glm::vec4(1, 0, 0, 0));
    // The keys need not be evenly spaced: 2 is half-way between 1 and 3, so y is half of 4.
    EXPECT_EQ(move.sample(2, cursor), glm::vec4(2, 2, 0, 0));
    EXPECT_EQ(move.sample(0.25f, cursor), glm::vec4(0.5f, 0, 0, 0)) << "a cursor past the time starts over";
    EXPECT_EQ(move.sample(9, cursor), glm::vec4(2, 4, 0, 0));

    move.interpolation = ClipChannel::Interpolation::Step;
    // Just before the last key, a step channel still gives the value of the key at 1.
    EXPECT_EQ(move.sample(2.9f, cursor), glm::vec4(2, 0, 0, 0));

    // A quarter turn about y, sampled half-way, is an eighth of a turn.
    const glm::quat quarter = glm::angleAxis(glm::radians(90.f), glm::vec3(0, 1, 0));
    ClipChannel turn{"", ClipProperty::Rotation, ClipChannel::Interpolation::Linear, {0, 1}, {}};
    // Rotations are stored as x, y, z, w, with w in the last place.
    turn.values = {glm::vec4(0, 0, 0, 1), glm::vec4(quarter.x, quarter.y, quarter.z, quarter.w)};
    // The cursor still holds the place it had in the other channel.
    const glm::vec4 half = turn.sample(0.5f, cursor);
    // The angle is twice the arc cosine of w, which only works for a unit quaternion. A plain
    // average of the two keys has w = 0.854 and would read as about 63 degrees.
    EXPECT_NEAR(glm::degrees(2 * std::acos(half.w)), 45.f, 1e-3f);
}

} // namespace
} // namespace vorthane
