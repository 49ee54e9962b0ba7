/*
 * Plays the game from text commands and answers each with one line of JSON. execute takes a raw
 * line, drops its comment and either stores it in an open repeat block or hands it to answerTo,
 * which looks the command up, runs it and turns any failure into an answer. Commands reach the
 * game through Input, Engine and the scripting helpers, and time passes as they call
 * Driver::frame. Limits given in seconds are therefore counted in frames, not by the wall clock.
 * The state commands gather their JSON from a list of providers that all drivers share.
 */
#include "drive/Driver.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "battle/BattleScript.h"
#include "drive/RecordState.h"
#include "engine/controls/ControlQuery.h"
#include "engine/controls/ControlTree.h"
#include "engine/core/Environment.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"

namespace vorthane::drive {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

// Turns the seconds of the commands into frames, and sets the clock's step for a paused app and
// the pace in real time.
constexpr int FRAMES_PER_SECOND = 60;
constexpr float DEFAULT_WAIT_SECONDS = 30;
/// The most real time a wait whose scripted time is up goes on for an answer from outside.
constexpr std::chrono::seconds OUTSIDE_WAIT{10};

/// A failed command: its message is the answer's "error".
struct Failure {
    std::string message;
};

// Splits at white space and knows no quotes, so a name that holds a blank cannot be given as one
// word.
Words split(std::string_view line) {
    Words words;
    std::istringstream in{std::string(line)};
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// The whole word must be a number: "5s" is refused although it begins with one. from_chars also
// reads "inf" and "nan", which would spoil the frame counts, hence the test for a finite value.
double number(const std::string& word, std::string_view what) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw Failure{fmt::format("{} must be a number, not '{}'", what, word)};
    return value;
}

// Takes out each "(Clone)", seven characters long, so that a copy of a copy still answers to its
// plain name: "Crate(Clone)(Clone)" becomes "Crate".
std::string withoutClone(std::string_view name) {
    std::string result(name);
    for (size_t at; (at = result.find("(Clone)")) != std::string::npos;)
        result.erase(at, 7);
    return result;
}

/// The active object that PATH names ("Name" or "Ancestor/Name", "(Clone)" ignored); of several, the one drawn
/// last: the interface in its drawing order (canvases by sort order, a window at a nearer depth in front of its
/// siblings), which comes after the world, and the world in the order of the tree.
Object* findPath(std::string_view path) {
    // The loop runs at least once, so there is always a last part to compare with: an empty path
    // gives one empty part, and "A/" gives "A" and an empty one.
    std::vector<std::string> parts;
    for (size_t start = 0; start <= path.size();) {
        const size_t slash = std::min(path.find('/', start), path.size());
        parts.emplace_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    std::vector<Object*> found;
    forEachActiveObject([&](Object& object) {
        if (withoutClone(object.name()) != parts.back())
            return true;
        // Each earlier part names some ancestor further up, in order.
        const Object* step = object.parentObject();
        // Goes from the part next to the last back to the first while climbing the tree. For
        // "A/B/C" it climbs from C to the nearest B and from there to an A; other objects may lie
        // between them.
        for (size_t i = parts.size() - 1; i-- > 0;) {
            while (step && withoutClone(step->name()) != parts[i])
                step = step->parentObject();
            if (!step)
                return true;
            // Moves past the matched ancestor, so that one object cannot stand for two parts:
            // "A/A/C" needs two ancestors named A.
            step = step->parentObject();
        }
        found.push_back(&object);
        return true;
    });
    if (found.size() <= 1)
        return found.empty() ? nullptr : found.front();
    // The drawing order is asked for only when several objects match. Read from its end, the first
    // match is the one drawn last.
    const std::vector<ControlNode> drawn = ControlTree::nodes();
    for (auto node = drawn.rbegin(); node != drawn.rend(); ++node)
        if (std::find(found.begin(), found.end(), node->object) != found.end())
            return node->object;
    // None of the matches is a control, so the last one in the order of the tree wins.
    return found.back();
}

/// Finds a dotted key ("battle.kills") in the state.
const Json* lookUp(const Json& state, std::string_view key) {
    // The result points into the given state, which must outlive it. Each part must be a key of an
    // object; lists cannot be entered by index.
    const Json* at = &state;
    for (size_t start = 0; start <= key.size();) {
        const size_t dot = std::min(key.find('.', start), key.size());
        const std::string part(key.substr(start, dot - start));
        if (!at->is_object() || !at->contains(part))
            return nullptr;
        at = &(*at)[part];
        start = dot + 1;
    }
    return at;
}

// Numbers and booleans are compared as numbers, with true as 1 and false as 0, so a boolean can be
// held against "1" as well as "true". Everything else is compared as text and knows only equality;
// an operator such as "<" then falls through to the failure at the end.
bool compare(const Json& actual, const std::string& op, const std::string& expected) {
    if (actual.is_number() || actual.is_boolean()) {
        const double left = actual.is_boolean() ? (actual.get<bool>() ? 1 : 0) : actual.get<double>();
        const double right = expected == "true" ? 1 : expected == "false" ? 0 : number(expected, "the value");
        if (op == "==" || op == "=")
            return left == right;
        if (op == "!=")
            return left != right;
        if (op == "<")
            return left < right;
        if (op == "<=")
            return left <= right;
        if (op == ">")
            return left > right;
        if (op == ">=")
            return left >= right;
    } else {
        // Values that are no strings are compared by their compact JSON: an empty list equals "[]"
        // and a null equals "null".
        const std::string left = actual.is_string() ? actual.get<std::string>() : actual.dump();
        if (op == "==" || op == "=")
            return left == expected;
        if (op == "!=")
            return left != expected;
    }
    throw Failure{fmt::format("cannot compare with '{}'", op)};
}

} // namespace

std::optional<std::chrono::microseconds> parseClock(std::string_view text) {
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    const std::string copy(text);
    // The seventh field catches whatever follows the seconds. Exactly six conversions thus mean
    // that the text ends there, and a trailing "Z" is refused.
    if (std::sscanf(copy.c_str(), "%d-%u-%uT%u:%u:%u%c", &year, &month, &day, &hour, &minute, &second, &tail) != 6)
        return std::nullopt;
    // The calendar check refuses days that a month does not have, such as 30 February, which the
    // number formats let through.
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(month), std::chrono::day(day)};
    if (!date.ok() || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    using namespace std::chrono;
    return duration_cast<microseconds>(sys_days(date).time_since_epoch() + hours(hour) + minutes(minute) +
                                       seconds(second));
}

/// The commands, each taking the words after its name and filling in the answer.
struct Driver::Commands {
    using Command = void (*)(Driver&, const Words&, Json&);

    // The words come without the command's name, so the counts are those of the arguments.
    static void expectCount(const Words& words, size_t least, size_t most, std::string_view usage) {
        if (words.size() < least || words.size() > most)
            throw Failure{fmt::format("usage: {}", usage)};
    }

    // Rounds to the nearest frame: 0.5 s are 30 frames, 0.01 s is one and 0.005 s none. Negative
    // seconds give a negative count, with which the loops of the callers do not run.
    static int framesOf(double seconds) { return static_cast<int>(std::lround(seconds * FRAMES_PER_SECOND)); }

    static void run(Driver& driver, const Words& words, Json& answer) {
        expectCount(words, 1, 1, "run SECONDS");
        const int frames = framesOf(number(words[0], "SECONDS"));
        for (int i = 0; i < frames && !driver.mFinished; ++i)
            driver.frame();
        answer["frames"] = std::max(frames, 0);
    }

    static void waitFor(Driver& driver, const Words& words, Json& answer, bool present) {
        expectCount(words, 1, 2, present ? "wait PATH [SECONDS]" : "gone PATH [SECONDS]");
        const double limit = words.size() > 1 ? number(words[1], "SECONDS") : DEFAULT_WAIT_SECONDS;
        int most = framesOf(limit);
        std::optional<std::chrono::steady_clock::time_point> outsideDeadline;
        bool graceGiven = false;
        auto timedOut = [&] {
            return Failure{
                fmt::format("{} {} within {} s", words[0], present ? "did not appear" : "is still there", limit)};
        };
        // Looks before it runs a frame, so a condition that already holds is answered with 0
        // frames, and a limit of 0 tests the present moment.
        for (int frames = 0;; ++frames) {
            if ((findPath(words[0]) != nullptr) == present) {
                answer["frames"] = frames;
                return;
            }
            if (frames >= most) {
                // Scripted frames outrun the real time that answers from outside take (the host on loopback as
                // well): while the game still waits for one, the wait goes on in real time, within a bound, and
                // once the answers are in the game has a second to act on them.
                const auto now = std::chrono::steady_clock::now();
                // The deadline is set once, when the scripted time first runs out with a request
                // open. Later requests do not move it, so a game that keeps asking cannot stretch
                // the wait.
                if (driver.mGame->pendingRequests() > 0) {
                    if (!outsideDeadline)
                        outsideDeadline = now + OUTSIDE_WAIT;
                    if (now >= *outsideDeadline)
                        throw timedOut();
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                } else if (outsideDeadline && !graceGiven) {
                    // The extra second is given once. If the time was up at frame 1800 and the
                    // answers were in by frame 1950, the wait ends at frame 2010 unless the
                    // object's state changes before.
                    graceGiven = true;
                    most = frames + FRAMES_PER_SECOND;
                } else {
                    throw timedOut();
                }
            }
            driver.frame();
        }
    }
    static void wait(Driver& driver, const Words& words, Json& answer) { waitFor(driver, words, answer, true); }
    static void gone(Driver& driver, const Words& words, Json& answer) { waitFor(driver, words, answer, false); }

    static void tap(Driver& driver, const Words& words, Json& answer) {
        expectCount(words, 1, 1, "tap PATH");
        Object* object = findPath(words[0]);
        if (!object)
            throw Failure{fmt::format("no active object {}", words[0])};
        // The check comes before any input, so a tap that is refused neither presses a button nor
        // runs a frame.
        const TapCheck check = ControlQuery::checkTap(*object);
        if (!check.ok)
            throw Failure{check.error};
        Input& input = Input::instance();
        // Press and release each get a frame of their own, so the game runs once with the button
        // held and once with it let go.
        input.mouseButton(MouseButton::Left, true, check.point);
        driver.frame();
        input.mouseButton(MouseButton::Left, false, check.point);
        driver.frame();
        answer["x"] = check.point.x;
        answer["y"] = check.point.y;
    }

    static void touch(Driver& driver, const Words& words, Json&) {
        expectCount(words, 4, 4, "touch down|move|up FINGER X Y");
        const auto finger = static_cast<int64_t>(number(words[1], "FINGER"));
        const glm::vec2 point(number(words[2], "X"), number(words[3], "Y"));
        Input& input = Input::instance();
        if (words[0] == "down") {
            input.touchDown(finger, point);
            // Keeps the finger's last point, from which a later drag starts. A finger is in this
            // map from its "down" to its "up"; a move of an unknown finger does not add it.
            driver.mFingers[finger] = point;
        } else if (words[0] == "move") {
            input.touchMove(finger, point);
            if (driver.mFingers.contains(finger))
                driver.mFingers[finger] = point;
        } else if (words[0] == "up") {
            input.touchUp(finger, point);
            driver.mFingers.erase(finger);
        } else {
            throw Failure{"usage: touch down|move|up FINGER X Y"};
        }
        driver.frame();
    }

    static void drag(Driver& driver, const Words& words, Json& answer) {
        expectCount(words, 4, 4, "drag FINGER X Y SECONDS");
        const auto finger = static_cast<int64_t>(number(words[0], "FINGER"));
        const glm::vec2 to(number(words[1], "X"), number(words[2], "Y"));
        const auto held = driver.mFingers.find(finger);
        if (held == driver.mFingers.end())
            throw Failure{fmt::format("finger {} is not down", finger)};
        // A straight line in even steps, one a frame, ending on the point.
        const glm::vec2 from = held->second;
        // At least one step, so that 0 seconds puts the finger on the target in a single frame
        // instead of dividing by zero.
        const int frames = std::max(framesOf(number(words[3], "SECONDS")), 1);
        for (int i = 1; i <= frames && !driver.mFinished; ++i) {
            // From x 0 to x 100 in four frames the finger stands at 25, 50, 75 and 100. It stays
            // down afterwards, so a further drag goes on from there and lifting it takes a "touch
            // up".
            const glm::vec2 point = from + (to - from) * (float(i) / float(frames));
            Input::instance().touchMove(finger, point);
            held->second = point;
            driver.frame();
        }
        answer["frames"] = frames;
    }

    static void wheel(Driver& driver, const Words& words, Json& answer) {
        expectCount(words, 2, 2, "wheel PATH STEPS");
        Object* object = findPath(words[0]);
        if (!object)
            throw Failure{fmt::format("no active object {}", words[0])};
        const float steps = static_cast<float>(number(words[1], "STEPS"));
        const TapCheck check = ControlQuery::checkWheel(*object);
        if (!check.ok)
            throw Failure{check.error};
        // Steps are the wheel's notches, positive away from the user, as a mouse over the object's centre turns it.
        Input& input = Input::instance();
        // The pointer goes to the object first, as the wheel event itself carries no position.
        input.mouseMove(check.point);
        input.mouseWheel({0, steps});
        driver.frame();
        answer["x"] = check.point.x;
        answer["y"] = check.point.y;
    }

    static void back(Driver& driver, const Words& words, Json&) {
        expectCount(words, 0, 0, "back");
        // Down and up in separate frames, as with a tap.
        Input::instance().key(Key::Back, true);
        driver.frame();
        Input::instance().key(Key::Back, false);
        driver.frame();
    }

    static void focus(Driver& driver, const Words& words, Json&) {
        expectCount(words, 1, 1, "focus on|off");
        if (words[0] != "on" && words[0] != "off")
            throw Failure{"usage: focus on|off"};
        const bool focused = words[0] == "on";
        // Input and engine each keep a focus of their own, so both are told before the frame runs.
        Input::instance().setFocused(focused);
        Engine::instance().setFocused(focused);
        driver.frame();
    }

    static void clock(Driver&, const Words& words, Json& answer) {
        expectCount(words, 1, 1, "clock SECONDS");
        // Shifts the scripted clock without running a frame; negative seconds set it back. The
        // constructor must have set the clock, as it is used here without a test. The answer is in
        // milliseconds while the clock counts microseconds: from 0, "clock 1.5" answers 1500.
        auto& now = *environment().scriptedTime;
        now += std::chrono::microseconds(std::llround(number(words[0], "SECONDS") * 1e6));
        answer["clock"] = now.count() / 1000;
    }

    static void buttons(Driver&, const Words& words, Json& answer) {
        expectCount(words, 0, 0, "buttons");
        // Reads the controls as they are and runs no frame, so asking does not change the game's
        // course.
        Json list = Json::array();
        for (const TappableControl& control : ControlQuery::tappable())
            list.push_back({{"path", control.path}, {"x", control.point.x}, {"y", control.point.y}});
        answer["buttons"] = std::move(list);
    }

    static void texts(Driver&, const Words& words, Json& answer) {
        expectCount(words, 0, 0, "texts");
        Json list = Json::array();
        for (const ShownText& text : ControlQuery::shownTexts())
            list.push_back({{"path", text.path},
                            {"text", text.text},
                            {"clipped", text.clipped},
                            {"overflows", text.overflows},
                            {"missing", text.missingGlyphs}});
        answer["texts"] = std::move(list);
    }

    // A static inside a function is made at its first use, so a provider can be added before any
    // driver exists. The list belongs to the program, not to a single driver.
    static std::vector<StateProvider>& providers() {
        static std::vector<StateProvider> list;
        return list;
    }

    static Json stateOf() {
        // The providers fill the engine's own Value in the order of the list, after the scene and
        // the object count are set, so a provider can set those keys anew.
        Value state = Value::object();
        state.set("scene", Value(SceneManager::instance().active().name()));
        state.set("objects", Value(liveObjectCount()));
        for (const StateProvider& provider : providers())
            provider(state);
        // Counted last, so that errors of the providers count too.
        state.set("errors", Value(loggedErrorCount()));
        // Value and Json are different types; the dumped text carries the state from one to the
        // other.
        return Json::parse(state.dump());
    }

    static void state(Driver&, const Words& words, Json& answer) {
        expectCount(words, 0, 0, "state");
        const Json state = stateOf();
        for (const auto& [key, value] : state.items())
            answer[key] = value;
    }

    static void expect(Driver&, const Words& words, Json& answer) {
        expectCount(words, 3, 3, "expect KEY OP VALUE");
        // Must stay in a variable of its own, since lookUp returns a pointer into it.
        const Json state = stateOf();
        const Json* actual = lookUp(state, words[0]);
        if (!actual)
            throw Failure{fmt::format("the state has no {}", words[0])};
        // Reaches the caller only if the comparison holds. Otherwise answerTo replaces the whole
        // answer, which is why the message below repeats the value.
        answer["value"] = *actual;
        if (!compare(*actual, words[1], words[2]))
            throw Failure{fmt::format("{} is {}, not {} {}", words[0],
                                      actual->is_string() ? actual->get<std::string>() : actual->dump(), words[1],
                                      words[2])};
    }

    static void shot(Driver& driver, const Words& words, Json& answer) {
        expectCount(words, 1, 1, "shot FILE.png");
        // The frame as it stands: drawing it again does not move the game on.
        RenderSystem& render = driver.mGame->renderSystem();
        // The capture is requested before the drawing that it is to record and fetched after it.
        // An absent picture and a file that cannot be written end in the same failure.
        render.requestCapture();
        render.draw();
        const std::optional<Image> picture = render.takeCapture();
        if (!picture || !picture->savePng(words[0]))
            throw Failure{fmt::format("cannot write {}", words[0])};
        answer["file"] = words[0];
        answer["width"] = picture->width();
        answer["height"] = picture->height();
    }

    static void draw(Driver& driver, const Words& words, Json& answer) {
        expectCount(words, 1, 1, "draw FRAMES");
        const int frames = static_cast<int>(number(words[0], "FRAMES"));
        // One frame at least, so that the list of times is not empty when the median is taken from
        // it.
        if (frames < 1)
            throw Failure{"FRAMES must be at least 1"};
        std::vector<double> times;
        DrawStats last;
        for (int i = 0; i < frames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            driver.frame(true);
            // Each frame is timed to its finish, not to when the commands were handed over.
            driver.mGame->renderSystem().renderer().finish();
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            // Overwritten on every round: the draw calls and triangles in the answer are those of
            // the last frame, not an average.
            last = driver.mGame->renderSystem().renderer().stats();
        }
        std::sort(times.begin(), times.end());
        // With an even number of frames this is the upper of the two middle times: index 25 of 50.
        answer["median_ms"] = times[times.size() / 2];
        // The nearest rank: for 50 frames 49.5 is rounded up to 50, which is index 49, the slowest
        // frame. For 1000 frames it is one close to the 990th. The minimum keeps the index inside
        // the list.
        answer["p99_ms"] = times[std::min(times.size() - 1, static_cast<size_t>(std::ceil(times.size() * 0.99)) - 1)];
        answer["draw_calls"] = last.drawCalls;
        answer["triangles"] = last.triangles;
    }

    static void battle(Driver& driver, const Words& words, Json& answer) {
        if (words.size() < 3 || words.size() > 4 || (words.size() == 4 && words[3] != "auto"))
            throw Failure{"usage: battle TYPE AREA STAGE [auto]"};
        // The check above lets a fourth word through only if it is "auto", so the count alone
        // tells whether it was given.
        if (const auto error = BattleScript::start(words[0], int(number(words[1], "AREA")),
                                                   int(number(words[2], "STAGE")), words.size() == 4))
            throw Failure{*error};
        // Starting takes frames of its own, so they are run here until the battle is there, up to
        // 30 s or 1800 frames.
        const int most = framesOf(DEFAULT_WAIT_SECONDS);
        for (int frames = 0; !BattleScript::started(); ++frames) {
            if (frames >= most)
                throw Failure{"the battle did not start"};
            driver.frame();
        }
        answer["scene"] = "Hexmarrow";
    }

    static void wave(Driver& driver, const Words& words, Json& answer) {
        expectCount(words, 1, 1, "wave NUMBER");
        const int wanted = static_cast<int>(number(words[0], "NUMBER"));
        if (const auto error = BattleScript::skipToWave(wanted))
            throw Failure{*error};
        // Lets the game run once on the new wave before the answer goes out.
        driver.frame();
        answer["wave"] = wanted;
    }

    static void set(Driver&, const Words& words, Json& answer) {
        expectCount(words, 2, 2, "set KEY VALUE");
        // The helper gives back an error text or nothing, and no frame is run; the same holds for
        // the weapon, item and shop commands below.
        if (const auto error = setRecord(words[0], words[1]))
            throw Failure{*error};
        answer["key"] = words[0];
    }

    static void weapon(Driver&, const Words& words, Json& answer) {
        expectCount(words, 2, 2, "weapon buy|levelup|repair|select ID");
        if (const auto error = spendOnWeapon(words[0], words[1]))
            throw Failure{*error};
        answer["weapon"] = words[1];
    }

    static void item(Driver&, const Words& words, Json& answer) {
        expectCount(words, 2, 2, "item buy ID");
        if (words[0] != "buy")
            throw Failure{"usage: item buy ID"};
        if (const auto error = buyItem(words[1]))
            throw Failure{*error};
        answer["item"] = words[1];
    }

    static void shop(Driver&, const Words& words, Json& answer) {
        expectCount(words, 2, 2, "shop coins ROW");
        if (words[0] != "coins")
            throw Failure{"usage: shop coins ROW"};
        if (const auto error = buyCoins(words[1]))
            throw Failure{*error};
        answer["row"] = words[1];
    }

    static void quit(Driver& driver, const Words& words, Json&) {
        expectCount(words, 0, 0, "quit");
        Engine::instance().requestQuit();
        // Set by hand, as frame is what notices a request to quit and no frame runs here. Later
        // commands are then refused.
        driver.mFinished = true;
    }

    /// The time limit of `repeat until PATH [SECONDS]`.
    static double repeatLimit(const Words& words) {
        // Unlike the words of the other commands, these still begin with the command's own name,
        // so PATH is at index 2 and SECONDS at index 3.
        if (words.size() < 3 || words.size() > 4 || words[1] != "until")
            throw Failure{"usage: repeat until PATH [SECONDS], its lines, then end"};
        return words.size() > 3 ? number(words[3], "SECONDS") : DEFAULT_WAIT_SECONDS;
    }

    /// Plays a block's lines again and again until PATH is there before a round; fails after the time limit, or
    /// with the first line that fails.
    static void repeat(Driver& driver, const Block& block, Json& answer) {
        const double limit = repeatLimit(block.words);
        const std::string& path = block.words[2];
        const int64_t start = driver.mFrames;
        int rounds = 0;
        // PATH is looked for before each round and not within one, so an object that is there from
        // the start gives 0 rounds, and one that appears and goes again during a round is missed.
        while (!driver.mFinished && !findPath(path)) {
            // The limit too is tested between rounds, so a round that has begun is played to its
            // end even if it passes the limit.
            if (driver.mFrames - start >= framesOf(limit))
                throw Failure{fmt::format("{} did not appear within {} s", path, limit)};
            const int64_t before = driver.mFrames;
            for (const std::string& line : block.lines) {
                // Each line goes through answerTo like a command of its own, so its failure comes
                // back as JSON and is raised again here with the line in front.
                const Json inner = Json::parse(driver.answerTo(line));
                if (!inner["ok"].get<bool>())
                    throw Failure{fmt::format("{}: {}", line, inner["error"].get<std::string>())};
                if (driver.mFinished)
                    break;
            }
            // The limit counts frames, so lines that run none, or a block without lines, would
            // loop for ever without this check.
            if (driver.mFrames == before && !driver.mFinished)
                throw Failure{"the repeated lines run no frames"};
            ++rounds;
        }
        answer["rounds"] = rounds;
        answer["frames"] = driver.mFrames - start;
    }

    // "repeat" and "end" are not in the table: they open and close the block that the driver
    // holds, which answerTo does itself.
    static const std::map<std::string, Command, std::less<>>& table() {
        static const std::map<std::string, Command, std::less<>> commands = {
            {"run", run},       {"wait", wait},     {"gone", gone},   {"tap", tap},         {"touch", touch},
            {"back", back},     {"focus", focus},   {"clock", clock}, {"buttons", buttons}, {"texts", texts},
            {"state", state},   {"expect", expect}, {"shot", shot},   {"draw", draw},       {"quit", quit},
            {"battle", battle}, {"wheel", wheel},   {"set", set},     {"drag", drag},       {"weapon", weapon},
            {"item", item},     {"shop", shop},     {"wave", wave},
        };
        return commands;
    }
};

// Sets clock, random seed and locale before the game is made, so that it starts with them. The
// final 0 of setenv keeps a value that is already in the environment. The built-in state providers
// are added through a static, once per program, so a second driver does not add them twice.
Driver::Driver(DriverOptions options) : mOptions(std::move(options)) {
    // The scripted player makes no sound unless asked to (SDL_AUDIODRIVER=disk captures it).
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Environment& env = environment();
    env.scriptedTime =
        mOptions.clock ? *mOptions.clock : std::chrono::duration_cast<std::chrono::microseconds>(env.localTime());
    if (mOptions.seed)
        env.random = RandomGenerator(*mOptions.seed);
    if (!mOptions.locale.empty())
        env.locale = mOptions.locale;
    GameOptions game = mOptions.game;
    // These four override whatever the caller's game options say. Without vsync the frames do not
    // wait for a display and can run faster than real time.
    game.scripted = true;
    game.window.offscreen = true;
    game.window.vsync = false;
    mGame = std::make_unique<Game>(std::move(game));
    // Drawing stays off from here on; frame turns it on for just the frames that ask for it.
    Engine::instance().setDrawing(false);
    // The record's keys come first, so that a provider added before the game can still override them.
    static const bool battleState = (Commands::providers().insert(Commands::providers().begin(), describeRecord),
                                     addStateProvider(BattleScript::describe), addStateProvider(describeLobby), true);
    (void)battleState;
    // Taken after the game is made, so that the time spent on loading is not caught up on by the
    // first frames.
    mNextFrame = std::chrono::steady_clock::now();
}

Driver::~Driver() = default;

// Goes to the end of the list, so it runs after the providers already there and can replace their
// keys.
void Driver::addStateProvider(StateProvider provider) {
    Commands::providers().push_back(std::move(provider));
}

// The one place where the driver moves the game on. Each call counts as one frame, with the app
// paused or not, so waits and repeat limits run out in a paused game as well.
void Driver::frame(bool draw) {
    Engine& engine = Engine::instance();
    if (engine.paused()) {
        // A paused app runs nothing, but the wall clock goes on.
        *environment().scriptedTime += std::chrono::microseconds(1'000'000 / FRAMES_PER_SECOND);
    } else {
        engine.setDrawing(draw);
        engine.runFrame();
        engine.setDrawing(false);
    }
    ++mFrames;
    // The game may close itself, as its exit question does.
    if (engine.quitRequested())
        mFinished = true;
    if (mOptions.realTime) {
        // The target moves on by a fixed step from the last target, not from the present moment.
        // After a slow frame the next ones sleep less or not at all until the pace is made up.
        mNextFrame += std::chrono::microseconds(1'000'000 / FRAMES_PER_SECOND);
        std::this_thread::sleep_until(mNextFrame);
    }
}

std::optional<std::string> Driver::execute(std::string_view line) {
    // Everything from the first "#" on is a comment, so no argument can hold that sign. Without
    // one the search gives npos and the whole line is kept.
    const std::string_view code = line.substr(0, line.find('#'));
    const Words words = split(code);
    if (words.empty())
        return std::nullopt;
    // While a block is open its lines are stored unchecked and unanswered; a mistake in one shows
    // when "end" plays them.
    if (mBlock && words[0] != "repeat" && words[0] != "end") {
        mBlock->lines.emplace_back(code);
        return std::nullopt;
    }
    std::string answer = answerTo(code);
    // A block that has begun is answered at its end.
    if (words[0] == "repeat" && mBlock)
        return std::nullopt;
    // A "repeat" that failed gets here as well, since it leaves no block open, and so its error is
    // answered at once.
    return answer;
}

std::string Driver::answerTo(std::string_view line) {
    // The line must hold at least one word, as the first is read without a test. execute turns
    // away empty lines, and so a block does not hold any either.
    const Words words = split(line);
    Json answer;
    answer["ok"] = true;
    try {
        // Once the game has quit, no command reaches it any more, not even one that only reads the
        // state.
        if (mFinished)
            throw Failure{"the game has quit"};
        if (words[0] == "repeat") {
            if (mBlock) {
                // The open block is dropped as well, so the lines that follow run at once and its
                // "end" fails for want of a "repeat".
                mBlock.reset();
                throw Failure{"a repeat block cannot hold another"};
            }
            // Called for its checks alone, so that a wrong PATH clause or time is reported at the
            // "repeat" line and not after the whole block has been read. The limit is worked out
            // again when the block is played.
            Commands::repeatLimit(words);
            mBlock = Block{words, {}};
        } else if (words[0] == "end") {
            if (!mBlock)
                throw Failure{"end without repeat"};
            // Moved out before the member is cleared, as the lines are still needed. With the
            // member empty before the first round, a block that fails midway leaves nothing open.
            const Block block = std::move(*mBlock);
            mBlock.reset();
            Commands::repeat(*this, block, answer);
        } else {
            const auto& table = Commands::table();
            const auto it = table.find(words[0]);
            if (it == table.end())
                throw Failure{fmt::format("unknown command '{}'", words[0])};
            it->second(*this, Words(words.begin() + 1, words.end()), answer);
        }
    } catch (const Failure& failure) {
        // Replaces the answer as a whole, so fields that a command filled in before it failed do
        // not go out beside the error.
        answer = Json{{"ok", false}, {"error", failure.message}};
    } catch (const std::exception& error) {
        answer = Json{{"ok", false}, {"error", error.what()}};
    }
    // An indent of -1 keeps the answer on one line. Names and texts from the game may hold broken
    // UTF-8, for which dump would throw by default, here outside the try; with this handler such
    // bytes become replacement characters.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace vorthane::drive
