/*
 * Gives engine tests a fixture with a scripted clock and components that leave traces of what the
 * engine does to them. One component writes each hook and handler call into a shared journal,
 * which a test takes and thereby empties; the other holds fields of many kinds. Set-up registers
 * both, clears the journal and sets clock and resources, and tear-down shuts the engine down, so a
 * derived fixture that overrides either has to call the base as well.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Environment.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Registry.h"
#include "engine/scene/SceneManager.h"

namespace vorthane::test {

/// What the test components saw, in order: "label.hook".
inline std::vector<std::string>& journal() {
    // A static inside an inline function is one object for the whole program, so components and
    // tests see the same journal whichever source file they are in.
    static std::vector<std::string> entries;
    return entries;
}

/// Records every hook it hears.
class Probe : public Component {
public:
    // The default name lets a Probe be made without arguments.
    explicit Probe(std::string name = "probe") : label(std::move(name)) {}

    std::string label;
    Handle<Object> target;
    Handle<Probe> buddy;
    Handler onClick;
    std::vector<Handle<Object>> others;
    /// What `target` and `buddy` named when the creation handler ran.
    std::string seenAtCreate;

    void describe(Fields& fields) override {
        fields.field("label", label);
        fields.ref("target", target);
        fields.ref("buddy", buddy);
        fields.handler("onClick", onClick);
        fields.list("others", others);
    }
    void onCreate() override {
        // Keeps what the references gave at this moment, with "-" for one that names nothing: a
        // target "Door" without a buddy gives "Door,-". Looking later could not tell whether they
        // were set in time.
        seenAtCreate = (target ? target->name() : "-") + "," + (buddy ? buddy->label : "-");
        note("create");
    }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onStart() override { note("start"); }
    void onStep() override { note("step"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onDestroy() override { note("destroy"); }
    void onPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onFocus(bool focused) override { note(focused ? "focus" : "blur"); }
    void onQuit() override { note("quit"); }

    // The three handlers differ in what they take: nothing, a number or a text. Calling pick with
    // 3 notes "probe.pick3".
    void click() { note("click"); }
    void pick(int index) { note("pick" + std::to_string(index)); }
    void say(const std::string& text) { note("say:" + text); }
    /// Destroys the whole object it sits on, from inside a handler, and keeps reading itself afterwards.
    void closeWindow() {
        // Starts at the root, so the whole tree around this object goes. The note after it relies
        // on the object staying readable until the handler returns.
        destroy(object().transform().root().object());
        note("closed " + object().name());
    }

    void note(const std::string& hook) { journal().push_back(label + "." + hook); }
};

/// Settings of many kinds, for reading and cloning.
class Settings : public Component {
public:
    enum class Shape { Box, Ball };
    struct Point {
        float x = 0;
        std::string name;
        // No override, as Point is not a component: a plain struct with such a method can be an
        // element of a described list.
        void describe(Fields& fields) {
            fields.field("x", x);
            fields.field("name", name);
        }
    };
    bool flag = false;
    int count = 0;
    float speed = 0;
    glm::vec3 offset{0};
    // The first number is w, so this is the rotation that turns nothing.
    glm::quat turn{1, 0, 0, 0};
    glm::vec4 tint{1};
    Shape shape = Shape::Box;
    std::vector<float> weights;
    std::vector<Point> points;
    std::string sprite;

    void describe(Fields& fields) override {
        static constexpr std::pair<std::string_view, Shape> SHAPES[] = {{"Box", Shape::Box}, {"Ball", Shape::Ball}};
        fields.field("flag", flag);
        fields.field("count", count);
        fields.field("speed", speed);
        fields.field("offset", offset);
        fields.field("turn", turn);
        fields.color("tint", tint);
        fields.enumeration("shape", shape, EnumNames<Shape>(SHAPES));
        fields.list("weights", weights);
        fields.list("points", points);
        fields.resource("sprite", sprite, {".json"});
    }
};

inline void registerTestComponents() {
    // Set-up runs before every test, but the names are registered only once in a process.
    static bool done = false;
    if (done)
        return;
    done = true;
    Registry::component<Probe>("Probe");
    Registry::component<Settings>("Settings");
    Registry::handler<Probe>("click", &Probe::click);
    Registry::handler<Probe>("pick", &Probe::pick);
    Registry::handler<Probe>("say", &Probe::say);
    Registry::handler<Probe>("closeWindow", &Probe::closeWindow);
}

/// A scripted clock, the fixture resources and the test components; everything is destroyed afterwards.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerTestComponents();
        // Clearing at the start also drops whatever hooks noted while the test before was shut
        // down.
        journal().clear();
        environment().scriptedTime = std::chrono::microseconds(0);
        Resources::setRoot(std::filesystem::path(FIXTURES));
    }
    void TearDown() override { Engine::instance().shutdown(); }

    /// Steps so long that none falls due, for tests of frames alone.
    static void withoutSteps() { Time::get().fixedDeltaTime = 1000; }
    static void frames(int count) {
        for (int i = 0; i < count; ++i)
            Engine::instance().runFrame();
    }
    // Hands over the entries and leaves the journal empty, so the next call gives only what came
    // since.
    static std::vector<std::string> take() { return std::exchange(journal(), {}); }
};

} // namespace vorthane::test
