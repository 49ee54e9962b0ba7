/*
 * Turns a controller document into an AnimatorController and keeps the loaded ones by path. load()
 * looks in the cache and, on a miss, hands the JSON to parse(), which reads parameters, the file's
 * own clips, states, the entry and transitions in that order, since later parts refer to earlier
 * ones by name. Names become indices into the parameter and state lists, so playback needs no
 * search to follow a transition. Wrong input that parse() detects ends in fail(), and the
 * half-built controller is dropped.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/animation/ClipLibrary.h"
#include "engine/core/Value.h"
#include "engine/resources/Resources.h"

namespace vorthane {
namespace {

using Parameter = AnimatorController::Parameter;
using Condition = AnimatorController::Condition;

// Since this never returns, callers need no fallback value after it, and code below a failed check
// may rely on what was checked.
[[noreturn]] void fail(std::string_view name, std::string_view where, std::string_view what) {
    throw ControllerError(fmt::format("{}: {}: {}", name, where, what));
}

// The match is exact, case included: "Int" or an empty string ends in the error.
AnimatorController::ParameterType parameterType(std::string_view type, std::string_view name, std::string_view where) {
    using Type = AnimatorController::ParameterType;
    if (type == "int")
        return Type::Int;
    if (type == "float")
        return Type::Float;
    if (type == "bool")
        return Type::Bool;
    if (type == "trigger")
        return Type::Trigger;
    fail(name, where, "a parameter is \"int\", \"float\", \"bool\" or \"trigger\"");
}

// ["Motion", "==", 3], ["Speed", ">", 0.5], ["Show", "==", true], or a bool or trigger alone: ["Show"].
Condition readCondition(const AnimatorController& controller, const Value& source, std::string_view name,
                        std::string_view where) {
    // The size is tested before source[0] is read, so an empty list is refused rather than
    // indexed.
    if (!source.isArray() || source.size() == 0 || !source[0].isString())
        fail(name, where, "a condition is [\"Parameter\"] or [\"Parameter\", \"==\", value]");
    Condition condition;
    condition.parameter = controller.findParameter(source[0].asString());
    if (condition.parameter < 0)
        fail(name, where, fmt::format("no parameter is named \"{}\"", source[0].asString()));
    // The type decides which forms are legal, so a controller's parameters must be complete before
    // its conditions are read.
    const auto type = controller.parameters[size_t(condition.parameter)].type;
    using Type = AnimatorController::ParameterType;
    using Test = Condition::Test;
    if (source.size() == 1) {
        if (type != Type::Bool && type != Type::Trigger)
            fail(name, where, "only a bool or a trigger stands alone in a condition");
        // Test::IsSet is the default of a Condition, so ["Show"] holds while the parameter is not
        // 0.
        return condition;
    }
    if (source.size() != 3 || !source[1].isString())
        fail(name, where, "a condition is [\"Parameter\", \"==\", value]");
    if (type == Type::Trigger)
        fail(name, where, "a trigger stands alone in a condition");
    const std::string& test = source[1].asString();
    const Value& value = source[2];
    if (type == Type::Bool) {
        if (!value.isBool() || (test != "==" && test != "!="))
            fail(name, where, "a bool is compared with == or != to true or false");
        // Four spellings fold into two tests: == true and != false give IsSet, == false and !=
        // true give IsClear. For ["Show", "!=", false], asBool() is false and so is (test ==
        // "=="); they agree, hence IsSet.
        condition.test = value.asBool() == (test == "==") ? Test::IsSet : Test::IsClear;
        return condition;
    }
    if (!value.isNumber())
        fail(name, where, "a number is compared with a number");
    condition.value = value.asFloat();
    if (test == "==")
        condition.test = Test::Equal;
    else if (test == "!=")
        condition.test = Test::NotEqual;
    else if (test == ">")
        condition.test = Test::Greater;
    else if (test == "<")
        condition.test = Test::Less;
    else
        fail(name, where, "a test is ==, !=, > or <");
    return condition;
}

// std::less<> lets find() take a string_view without building a std::string for each lookup.
struct Cache {
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
};

// Built at the first call and shared by later ones, so it does not depend on the order in which
// globals are initialised.
Cache& cache() {
    static Cache instance;
    return instance;
}

} // namespace

// A linear search that returns the first match, or -1. The index stays good only while the list
// keeps its order.
int AnimatorController::findParameter(std::string_view parameter) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == parameter)
            return int(i);
    return -1;
}

int AnimatorController::findState(std::string_view state) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == state)
            return int(i);
    return -1;
}

AnimatorController AnimatorController::parse(const Value& document, std::string_view name) {
    if (!document.isObject())
        fail(name, "controller", "a controller is an object");
    AnimatorController controller;
    controller.name = std::string(name);

    for (const auto& [parameter, setting] : document["parameters"].members()) {
        const std::string where = fmt::format("parameter \"{}\"", parameter);
        // Type and initial value are placeholders here; the branches below set the type, and a
        // parameter given by its type alone starts at 0, which is false for a bool and unset for a
        // trigger.
        Parameter added{parameter, ParameterType::Int, 0};
        if (setting.isString()) {
            added.type = parameterType(setting.asString(), name, where);
        } else if (setting.isObject()) {
            // A missing or non-string type is passed on as an empty string, so parameterType()
            // reports it with the same message as a misspelt one.
            added.type = parameterType(setting["type"].isString() ? setting["type"].asString() : "", name, where);
            const Value& initial = setting["value"];
            // Each type is kept as a float, with true as 1 and false as 0, the form in which
            // playback stores and tests it.
            added.initial = initial.isBool() ? (initial.asBool() ? 1.f : 0.f) : initial.asFloat();
        } else {
            fail(name, where, "a parameter is its type, or {\"type\": ..., \"value\": ...}");
        }
        controller.parameters.push_back(std::move(added));
    }

    // Read before the states, which share these clips by pointer: two states naming the same clip
    // hold one copy. A clip that no state names is freed when parse() returns.
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> ownClips;
    for (const auto& [clipName, clip] : document["clips"].members())
        ownClips.emplace(clipName, std::make_shared<const AnimationClip>(ClipLibrary::readInterface(
                                       clip, fmt::format("{}: clip \"{}\"", name, clipName))));

    const Value& states = document["states"];
    // At least one state is required, because entry defaults to index 0 and playback indexes the
    // list with the current state.
    if (!states.isArray() || states.size() == 0)
        fail(name, "states", "a controller needs a list of states");
    for (size_t i = 0; i < states.size(); ++i) {
        const Value& source = states[i];
        if (!source["name"].isString())
            fail(name, fmt::format("state {}", i + 1), "a state needs a name");
        State state;
        state.name = source["name"].asString();
        const std::string where = fmt::format("state \"{}\"", state.name);
        // Transitions and the entry find a state by name and take the first match, so a second
        // state of that name could not be reached by them.
        if (controller.findState(state.name) >= 0)
            fail(name, where, "two states have this name");
        if (const Value* clip = source.find("clip"); clip && !clip->isNull()) {
            if (!clip->isString())
                fail(name, where, "a clip is named by a string");
            // The file's own clips win over a resource path of the same spelling; only a name not
            // found here goes to the library.
            if (auto own = ownClips.find(clip->asString()); own != ownClips.end())
                state.clip = own->second;
            else {
                // Whatever the library throws is rethrown as a ControllerError that names this
                // controller and state, not only the clip.
                try {
                    state.clip = ClipLibrary::skeleton(clip->asString());
                } catch (const std::exception& error) {
                    fail(name, where, error.what());
                }
            }
        }
        state.speed = source["speed"].asFloat(1);
        // Without its own "loop" a state follows its clip; a state with no clip does not loop.
        state.loop = source["loop"].asBool(state.clip && state.clip->loop);
        controller.states.push_back(std::move(state));
    }

    // Without "entry" the first state in the list is the entry. One that is present but not a
    // string, or unknown, is an error rather than a fall back to the first.
    if (const Value* entry = document.find("entry")) {
        controller.entry = entry->isString() ? controller.findState(entry->asString()) : -1;
        if (controller.entry < 0)
            fail(name, "entry", "names no state");
    }

    const Value& transitions = document["transitions"];
    for (size_t i = 0; i < transitions.size(); ++i) {
        const Value& source = transitions[i];
        const std::string where = fmt::format("transition {}", i + 1);
        Transition transition;
        const std::string from = source["from"].isString() ? source["from"].asString() : "";
        // -1 has two meanings here, "any" and not found, so the next check looks at the text again
        // to tell them apart.
        transition.from = from == "any" ? -1 : controller.findState(from);
        if (from != "any" && transition.from < 0)
            fail(name, where, "\"from\" names no state (or \"any\")");
        transition.to = source["to"].isString() ? controller.findState(source["to"].asString()) : -1;
        if (transition.to < 0)
            fail(name, where, "\"to\" names no state");
        for (size_t c = 0; c < source["when"].size(); ++c)
            transition.conditions.push_back(readCondition(controller, source["when"][c], name, where));
        // A negative duration becomes 0, which playback treats as a cut without a cross-fade.
        transition.duration = std::max(0.f, source["duration"].asFloat(0));
        if (const Value* exit = source.find("exitTime"); exit && exit->isNumber())
            transition.exitTime = exit->asFloat();
        transition.toSelf = source["toSelf"].asBool(false);
        // With neither, nothing would hold the transition back and it would be taken as soon as
        // its state played.
        if (transition.conditions.empty() && !transition.exitTime)
            fail(name, where, "a transition needs a condition or an exit time");
        // List order is kept and matters: playback takes the first transition that is allowed.
        controller.transitions.push_back(std::move(transition));
    }
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::load(std::string_view path) {
    Cache& store = cache();
    if (auto found = store.controllers.find(path); found != store.controllers.end())
        return found->second;
    // parse() may throw; the cache is filled only after it succeeds, so a failed path is read
    // again at the next call.
    const std::shared_ptr<const Value> document = Resources::json(path);
    auto controller = std::make_shared<const AnimatorController>(parse(*document, path));
    store.controllers.emplace(std::string(path), controller);
    return controller;
}

} // namespace vorthane
