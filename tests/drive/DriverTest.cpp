/*
 * Plays a fixture scene through a scripted player, one text command at a time, and checks the JSON
 * answers. The fixture copies scenes and shaders into a folder of this process and points the
 * resources there; each test then starts a driver and sends it lines through a helper that parses
 * the reply. Where the reply alone would not prove the effect, the tests look at the engine's
 * objects, touches or frame count. Lines that have no answer, such as comments and the lines of an
 * open block, go to the driver directly, because the helper counts a missing answer as a failure.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "engine/controls/Label.h"
#include "engine/core/Environment.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"

namespace vorthane::drive {
namespace {

/// Counts the presses of its button.
class Counter : public Component {
public:
    // Read by the tap test, which wants exactly one: a tap must reach the handler, and not twice.
    int presses = 0;
    void count() { ++presses; }
};

/// Destroys its window from inside the window's own button handler.
class Closer : public Component {
public:
    void close() { destroy(object()); }
};

/// Shows a roll of the game's generator every frame, so that a run shows whether chance repeats.
class DiceRoller : public Component {
public:
    void onFrame() override {
        // The roll is drawn inside the condition, so an object without a label takes no number
        // from the generator.
        if (Label* label = object().getComponent<Label>())
            label->setPlainText(std::to_string(environment().random.range(0, 1'000'000)));
    }
};

/// Makes an object named "Ready" on its tenth frame.
class ReadyLater : public Component {
public:
    void onFrame() override {
        // The count is raised first and compared for equality, so the object is made in the tenth
        // call and only once, however many frames follow.
        if (++mFrames == 10)
            createObject("Ready");
    }

private:
    int mFrames = 0;
};

class DriverTest : public ::testing::Test {
protected:
    // Runs once, before the first test, so that the names are known before a driver opens a scene
    // that uses them.
    static void SetUpTestSuite() {
        Registry::component<Counter>("Counter");
        Registry::handler<Counter>("count", &Counter::count);
        Registry::component<Closer>("Closer");
        Registry::handler<Closer>("close", &Closer::close);
        Registry::component<DiceRoller>("DiceRoller");
        Registry::component<ReadyLater>("ReadyLater");
    }
    /// The fixtures and the game's shaders, as a baked resource folder holds them.
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // The removal clears what an earlier run with the same id left behind and does nothing if
        // there is no folder.
        mRoot = std::filesystem::temp_directory_path() / fmt::format("vorthane-drive-{}", ::getpid());
        std::filesystem::remove_all(mRoot);
        std::filesystem::create_directories(mRoot);
        // With these options a copy throws on a file that already exists, so it needs the emptied
        // folder. The shaders follow second, into the folder that this copy makes.
        std::filesystem::copy(FIXTURES, mRoot / "resources", std::filesystem::copy_options::recursive);
        std::filesystem::copy(SHADERS, mRoot / "resources/Shaders", std::filesystem::copy_options::recursive);
        Resources::setRoot(mRoot / "resources");
        mData = mRoot / "data";
    }
    // A test's driver is a local of the test body, so it is destroyed before its folder goes.
    void TearDown() override { std::filesystem::remove_all(mRoot); }

    // The fixed clock and the seed make a run repeatable. Drivers started within one test share
    // the data folder.
    std::unique_ptr<Driver> start(uint64_t seed = 1) {
        DriverOptions options;
        options.game.dataDir = mData;
        options.seed = seed;
        options.clock = parseClock("2026-03-02T09:00:00");
        return std::make_unique<Driver>(std::move(options));
    }
    // For lines that must be answered. A missing answer fails the test and gives a null value
    // instead of reading an empty optional; an answer that is not JSON throws out of the parser,
    // which fails the test too.
    static nlohmann::json ask(Driver& driver, std::string_view line) {
        const std::optional<std::string> answer = driver.execute(line);
        EXPECT_TRUE(answer) << line;
        return answer ? nlohmann::json::parse(*answer) : nlohmann::json();
    }

    std::filesystem::path mRoot;
    // Lies below mRoot, so what a test saves is removed with it.
    std::filesystem::path mData;
};

// The order carries the test: the same button is refused while the window is open and accepted
// once it is gone.
TEST_F(DriverTest, TapsGoThroughTheHitTestAndAWindowClosesItself) {
    auto driver = start();
    EXPECT_EQ(ask(*driver, "wait Canvas/Window")["ok"], true);
    const nlohmann::json covered = ask(*driver, "tap CoveredButton");
    EXPECT_EQ(covered["ok"], false);
    // The text is checked too, since a button that does not exist would also be answered with
    // false.
    EXPECT_NE(covered["error"].get<std::string>().find("covered"), std::string::npos) << covered.dump();

    const nlohmann::json buttons = ask(*driver, "buttons");
    // The covered button is not in the list. The size is asserted because the indexes below rely
    // on it.
    ASSERT_EQ(buttons["buttons"].size(), 2u) << buttons.dump();
    EXPECT_EQ(buttons["buttons"][0]["path"], "Canvas/Menu/PlayButton");
    EXPECT_EQ(buttons["buttons"][1]["path"], "Canvas/Window/CloseButton");

    EXPECT_EQ(ask(*driver, "tap PlayButton")["ok"], true);
    EXPECT_EQ(findObject("PlayButton")->getComponent<Counter>()->presses, 1);

    const int before = ask(*driver, "state")["objects"];
    EXPECT_EQ(ask(*driver, "tap Window/CloseButton")["ok"], true);
    EXPECT_EQ(ask(*driver, "gone Window 1")["ok"], true);
    // The two are the window and its close button. They are counted only after "gone" has
    // answered.
    EXPECT_EQ(ask(*driver, "state")["objects"], before - 2);
    EXPECT_EQ(ask(*driver, "tap CoveredButton")["ok"], true);
    // Shows two things: destroying the window from its own handler logged no error, and a refused
    // tap does not count as one.
    EXPECT_EQ(ask(*driver, "expect errors == 0")["ok"], true);
}

TEST_F(DriverTest, OfTwoObjectsOfOnePathTheOneDrawnInFrontIsMeant) {
    auto driver = start();
    EXPECT_EQ(ask(*driver, "wait Canvas/Window")["ok"], true);
    // A copy of the window after it in the tree, over the same place; the first moves to a nearer depth, so that
    // it is drawn last and stands in front of its copy.
    Object& window = *findObject("Window");
    Object& copy = clone(window, window.transform().parent());
    window.transform().setLocalPosition({0, 0, -1});
    // Handles instead of references, as both windows are destroyed below: a handle turns false
    // when its object is gone.
    const Handle<Object> front(&window);
    const Handle<Object> behind(&copy);

    // The path fits both windows, so only the handles tell which one was closed.
    const nlohmann::json tap = ask(*driver, "tap Window/CloseButton");
    EXPECT_EQ(tap["ok"], true) << tap.dump();
    EXPECT_FALSE(front) << "the window in front closed";
    EXPECT_TRUE(behind);
    // The same words now mean the copy, the only window left.
    EXPECT_EQ(ask(*driver, "tap Window/CloseButton")["ok"], true);
    EXPECT_FALSE(behind);
}

TEST_F(DriverTest, CommandsAnswerOneLineEach) {
    auto driver = start();
    EXPECT_FALSE(driver->execute("   # a comment"));
    // Frames come at 60 a second, so 0.5 s makes 30.
    EXPECT_EQ(ask(*driver, "run 0.5")["frames"], 30);
    EXPECT_EQ(ask(*driver, "expect scene == Menu")["ok"], true);
    const nlohmann::json failed = ask(*driver, "expect objects > 1000");
    EXPECT_EQ(failed["ok"], false);
    EXPECT_NE(failed["error"].get<std::string>().find("not > 1000"), std::string::npos);
    // A wait that runs out, an unknown command and a number that cannot be read are all answered
    // with an error, and the driver goes on to take the next line.
    EXPECT_EQ(ask(*driver, "wait Nowhere 0.2")["ok"], false);
    EXPECT_EQ(ask(*driver, "fly away")["error"], "unknown command 'fly'");
    EXPECT_EQ(ask(*driver, "run lots")["ok"], false);

    const auto texts = ask(*driver, "texts")["texts"];
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[0]["path"], "Canvas/Menu/Title");
    EXPECT_EQ(texts[0]["text"], "ЗОМБИ 좀비 ज़ॉम्बी");

    // Moving the clock by 0 is a way to read it. The command takes seconds and answers in
    // milliseconds: -3600 gives 3,600,000 less.
    const int64_t now = ask(*driver, "clock 0")["clock"];
    EXPECT_EQ(ask(*driver, "clock -3600")["clock"], now - 3'600'000);

    const std::filesystem::path picture = mData / "menu.png";
    // A picture must not move the game on, so the frame count is compared across the command.
    const int64_t frame = Time::get().frameCount;
    const nlohmann::json shot = ask(*driver, "shot " + picture.string());
    EXPECT_EQ(Time::get().frameCount, frame);
    EXPECT_EQ(shot["ok"], true) << shot.dump();
    EXPECT_EQ(shot["width"], 1280);
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
    const nlohmann::json draw = ask(*driver, "draw 3");
    EXPECT_GT(draw["median_ms"].get<double>(), 0);
    EXPECT_TRUE(draw["draw_calls"].is_number());

    EXPECT_EQ(ask(*driver, "expect errors == 0")["ok"], true) << "drawing logs nothing";
    EXPECT_EQ(ask(*driver, "focus off")["ok"], true);
    // Without the focus the game still runs its full 60 frames for a second.
    const int frames = ask(*driver, "run 1")["frames"];
    EXPECT_EQ(frames, 60);
    EXPECT_EQ(ask(*driver, "quit")["ok"], true);
    EXPECT_TRUE(driver->finished());
    // After "quit" the driver still answers, but refuses the command.
    EXPECT_EQ(ask(*driver, "state")["ok"], false);
}

TEST_F(DriverTest, AHeldFingerIsDraggedInEvenStepsOneAFrame) {
    auto driver = start();
    EXPECT_EQ(ask(*driver, "drag 1 160 130 0.05")["error"], "finger 1 is not down");
    ask(*driver, "touch down 1 100 100");
    // 0.05 s is three frames. From (100, 100) to (160, 130) is (60, 30), so each frame moves the
    // finger by (20, 10), and the last one ends on the target.
    EXPECT_EQ(ask(*driver, "drag 1 160 130 0.05")["frames"], 3);
    // A span owns nothing, so it is read before the next command moves the finger; after that the
    // touches are asked for anew.
    const std::span<const Touch> touches = Input::instance().touches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(touches[0].position, glm::vec2(160, 130));
    EXPECT_EQ(touches[0].deltaPosition, glm::vec2(20, 10));
    // A drag shorter than a frame still moves, in one step.
    EXPECT_EQ(ask(*driver, "drag 1 100 100 0")["frames"], 1);
    EXPECT_EQ(Input::instance().touches()[0].deltaPosition, glm::vec2(-60, -30));
    ask(*driver, "touch up 1 100 100");
    EXPECT_EQ(ask(*driver, "drag 1 160 130 1")["error"], "finger 1 is not down");
}

TEST_F(DriverTest, ABlockRepeatsUntilItsObjectIsThere) {
    auto driver = start();
    ask(*driver, "run 0.1");
    createObject("Timer").addComponent<ReadyLater>();
    // The block's lines are answered once, at its end: Ready comes on the tenth frame, in the fourth round of three.
    EXPECT_FALSE(driver->execute("repeat until Ready 5"));
    EXPECT_FALSE(driver->execute("run 0.05"));
    EXPECT_TRUE(driver->inBlock());
    const nlohmann::json done = ask(*driver, "end");
    // The object is looked for between rounds, not within one: it comes in frame 10, but the
    // fourth round still runs to its end at frame 12.
    EXPECT_EQ(done["rounds"], 4) << done.dump();
    EXPECT_EQ(done["frames"], 12);
    EXPECT_FALSE(driver->inBlock());
    // Ready is there already, so the block ends before its first round.
    EXPECT_FALSE(driver->execute("repeat until Ready"));
    EXPECT_EQ(ask(*driver, "end")["rounds"], 0);

    // Sends lines that must stay unanswered, then gives the answer of the whole block.
    const auto block = [&](std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines)
            EXPECT_FALSE(driver->execute(line)) << line;
        return ask(*driver, "end");
    };
    EXPECT_EQ(block({"repeat until Nowhere 0.1", "run 0.05"})["error"], "Nowhere did not appear within 0.1 s");
    // Searching backwards from position 0 asks whether the error starts with this text; the number
    // of objects that follows is left open.
    EXPECT_EQ(block({"repeat until Nowhere", "run 0.05", "expect objects > 100000"})["error"].get<std::string>().rfind(
                  "expect objects > 100000: objects is ", 0),
              0u);
    // Lines that run no frames cannot bring the object any nearer, so the block ends with an error
    // instead of going round.
    EXPECT_EQ(block({"repeat until Nowhere", "expect errors == 0"})["error"], "the repeated lines run no frames");
    EXPECT_EQ(ask(*driver, "end")["error"], "end without repeat");
    // A repeat line that is refused opens no block.
    EXPECT_EQ(ask(*driver, "repeat while Ready")["ok"], false);
    EXPECT_FALSE(driver->inBlock());
    EXPECT_FALSE(driver->execute("repeat until Nowhere"));
    // The inner repeat is answered at once and closes the outer block as well.
    EXPECT_EQ(ask(*driver, "repeat until Ready")["error"], "a repeat block cannot hold another");
    EXPECT_FALSE(driver->inBlock());
}

TEST_F(DriverTest, TheGameAddsItsOwnStateKeys) {
    Driver::addStateProvider([](Value& state) {
        Value battle = Value::object();
        battle.set("kills", Value(4));
        battle.set("state", Value("PLAY"));
        state.set("battle", std::move(battle));
        state.set("coins", Value(5000));
    });
    auto driver = start();
    const nlohmann::json state = ask(*driver, "state");
    EXPECT_EQ(state["coins"], 5000);
    EXPECT_EQ(state["battle"]["state"], "PLAY");
    // A dot in the key steps into a nested object.
    EXPECT_EQ(ask(*driver, "expect battle.kills > 3")["ok"], true);
    EXPECT_EQ(ask(*driver, "expect battle.state == PLAY")["ok"], true);
    EXPECT_EQ(ask(*driver, "expect battle.kills >= 5")["error"], "battle.kills is 4, not >= 5");
    // A missing key has an error of its own and is not treated as an unequal value.
    EXPECT_EQ(ask(*driver, "expect battle.wave == 1")["error"], "the state has no battle.wave");
}

TEST_F(DriverTest, TheSameSeedGivesTheSameRun) {
    std::string shown[3];
    for (uint64_t run = 0; run < 3; ++run) {
        // Runs 0 and 1 share seed 7 and run 2 takes seed 8. Each driver is destroyed at the end of
        // its round, before the next one starts.
        auto driver = start(run < 2 ? 7 : 8);
        ask(*driver, "run 1");
        const nlohmann::json texts = ask(*driver, "texts");
        SCOPED_TRACE(texts.dump());
        for (const auto& text : texts["texts"])
            if (text["path"] == "Canvas/Menu/Dice")
                shown[run] = text["text"];
    }
    // Without this check, two runs that found no Dice text would pass as equal.
    EXPECT_FALSE(shown[0].empty());
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_NE(shown[0], shown[2]);
}

} // namespace
} // namespace vorthane::drive
